#include "platform/headless/HeadlessDevice.h"

namespace platform::headless {

bool HeadlessDevice::OpenURL(const std::string& url) {
    if (!hasBrowser)
        return false;
    m_opened.push_back(url);
    return true;
}

void HeadlessDevice::Vibrate(int milliseconds) {
    if (canVibrate)
        m_vibrations.push_back(milliseconds);
}

} // namespace platform::headless
