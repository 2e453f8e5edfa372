#include "platform/phone/link_opener.h"

#include "platform/log.h"
#include "platform/net/url.h"
#include "platform/phone/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace tidelark {
namespace {

/// The link is one argument of the program: no shell sees it.
void launchHandler(std::string url) {
    char program[] = "xdg-open";
    char* arguments[] = {program, url.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0)
        return logWarning("Cannot open {}: {} is not installed", url, program);
    // It may live as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

class DesktopLinkOpener final : public LinkOpener {
public:
    void open(const std::string& url) override {
        const auto parsed = Url::parse(url);
        if (!parsed || parsed->scheme == "file") return logWarning("Not opening \"{}\": it is not a link", url);
        recordPhoneCall("LinkOpener.open", {url});
        if (isOnDesktop()) launchHandler(url);
    }
};

} // namespace

std::unique_ptr<LinkOpener> LinkOpener::createDefault() {
    return std::make_unique<DesktopLinkOpener>();
}

} // namespace tidelark
