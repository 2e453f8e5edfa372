/*
 * Stands in for sharing by recording the call and putting the text, without its subject, on the
 * clipboard. The answer, if wanted, comes before share returns.
 */
#include "platform/phone/share_sheet.h"

#include "platform/phone/clipboard.h"

namespace tidelark {
namespace {

class DesktopShareSheet final : public ShareSheet {
public:
    void share(const std::string& subject, const std::string& text, Answer onAnswer) override {
        recordPhoneCall("ShareSheet.share", {subject, text});
        phone<Clipboard>().setText(text);
        if (onAnswer) onAnswer(ShareResult::Shared, "clipboard");
    }
};

} // namespace

std::unique_ptr<ShareSheet> ShareSheet::createDefault() {
    return std::make_unique<DesktopShareSheet>();
}

} // namespace tidelark
