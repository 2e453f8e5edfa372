#include "platform/phone/credential_store.h"

#include "platform/platform.h"

namespace tidelark {
namespace {

class DesktopCredentialStore final : public CredentialStore {
public:
    std::string read(const std::string& key) const override { return _secrets.getString(key); }

    void write(const std::string& key, const std::string& secret) override {
        _secrets.setString(key, secret);
        _secrets.save();
    }

    void remove(const std::string& key) override {
        _secrets.remove(key);
        _secrets.save();
    }

private:
    Preferences _secrets{platform().settings.dataFolder / "credentials"};
};

} // namespace

std::unique_ptr<CredentialStore> CredentialStore::createDefault() {
    return std::make_unique<DesktopCredentialStore>();
}

} // namespace tidelark
