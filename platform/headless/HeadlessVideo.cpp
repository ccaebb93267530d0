/*
 * Copies each presented draw list over the last and counts it.
 */
#include "platform/headless/HeadlessVideo.h"

namespace platform::headless {

void HeadlessVideo::Present(const DrawList& frame) {
    m_last = frame;
    ++m_frames;
}

} // namespace platform::headless
