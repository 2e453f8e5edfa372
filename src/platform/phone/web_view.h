// A web page that the system lays over the game. The desktop has no such view, and hands the page to the browser.
#pragma once

#include "platform/phone/link_opener.h"

namespace tidelark {

class WebView : public PhoneFacility {
public:
    struct Settings {
        bool transparent = false;
        bool zoomable = true;
        std::string userAgent;
    };

    /// In pixels, from the edges of the screen.
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    static std::unique_ptr<WebView> createDefault() { return std::make_unique<WebView>(); }

    virtual void open(const Settings& settings) { recordPhoneCall("WebView.open", {settings.userAgent}); }
    virtual void load(const std::string& url) { phone<LinkOpener>().open(url); }
    virtual void showWithin(Margins margins) { _margins = margins; }
    virtual void close() { recordPhoneCall("WebView.close"); }

    Margins margins() const { return _margins; }

private:
    Margins _margins;
};

} // namespace tidelark
