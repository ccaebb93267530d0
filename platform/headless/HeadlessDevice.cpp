/*
 * Records each request the simulated device can carry out and refuses the others without keeping
 * them. The public switches are read at every call, so a caller can change one between two
 * requests.
 */
#include "platform/headless/HeadlessDevice.h"

namespace platform::headless {

bool HeadlessDevice::OpenURL(const std::string& url) {
    if (!hasBrowser)
        return false;
    m_opened.push_back(url);
    return true;
}

bool HeadlessDevice::OpenSitePage(const std::string& page) {
    if (!inSite)
        return false;
    m_sitePages.push_back(page);
    return true;
}

bool HeadlessDevice::OpenFile(const std::string& path) {
    if (!hasBrowser)
        return false;
    m_files.push_back(path);
    return true;
}

void HeadlessDevice::Vibrate(int milliseconds) {
    if (canVibrate)
        m_vibrations.push_back(milliseconds);
}

} // namespace platform::headless
