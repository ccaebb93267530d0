#pragma once
// The device stand-in: a language tag the caller sets, links and buzzes recorded instead of
// opened and felt.
#include "platform/Device.h"

#include <string>
#include <vector>

namespace platform::headless {

class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(std::string languageTag) : m_language(std::move(languageTag)) {}
    std::string LanguageTag() const override { return m_language; }
    void SetLanguageTag(std::string tag) { m_language = std::move(tag); }
    bool OpenURL(const std::string& url) override;
    const std::vector<std::string>& OpenedURLs() const { return m_opened; }
    bool hasBrowser = true; // false: every address fails to open, as on a machine without one
    bool CanVibrate() const override { return canVibrate; }
    void Vibrate(int milliseconds) override;
    // The buzzes asked for, in milliseconds each; none are kept while canVibrate is false.
    const std::vector<int>& Vibrations() const { return m_vibrations; }
    bool canVibrate = false; // true: as a phone's browser that offers vibration
    bool canQuit = true;     // false: the game may not end itself, as in a browser
    bool CanQuit() const override { return canQuit; }
    // As a page of a site (the browser build): site pages open, and are recorded.
    bool inSite = false;
    bool OpenSitePage(const std::string& page) override;
    // Files open where a browser would (hasBrowser), and are recorded.
    bool OpenFile(const std::string& path) override;
    const std::vector<std::string>& OpenedSitePages() const { return m_sitePages; }
    const std::vector<std::string>& OpenedFiles() const { return m_files; }

private:
    std::string m_language;
    std::vector<std::string> m_opened;
    std::vector<std::string> m_sitePages;
    std::vector<std::string> m_files;
    std::vector<int> m_vibrations;
};

} // namespace platform::headless
