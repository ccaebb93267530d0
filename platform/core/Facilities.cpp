/*
 * Holds the parts a backend plugs in and hands them out by reference. The getters share one check
 * that turns an empty slot into an exception, and the setters move the new pointer in, releasing
 * whatever the slot held. A reference fetched earlier must therefore not be used after its slot is
 * replaced.
 */
#include "platform/core/Facilities.h"

#include "platform/AdProvider.h"
#include "platform/AudioDevice.h"
#include "platform/Device.h"
#include "platform/ImageCodec.h"
#include "platform/Video.h"

#include <stdexcept>
#include <string>

namespace platform {
namespace {
// Serves both unique_ptr and shared_ptr slots. A const smart pointer still yields a mutable
// object, which is how the const getters return non-const references. An unset video slot gives
// "No video facility is set on the engine".
template <class Pointer> auto& Require(const Pointer& p, const char* what) {
    if (!p)
        throw std::logic_error(std::string("No ") + what + " facility is set on the engine");
    return *p;
}
} // namespace

// These are defined here because destroying a unique_ptr needs the complete type, and the header
// only forward-declares the facilities. The two stores need no include: a shared_ptr carries the
// deleter it was created with.
Facilities::Facilities() = default;
Facilities::~Facilities() = default;

Video& Facilities::GetVideo() const {
    return Require(m_video, "video");
}
AudioDevice& Facilities::GetAudio() const {
    return Require(m_audio, "audio");
}
ResourceStore& Facilities::GetResources() const {
    return Require(m_resources, "resource store");
}
PreferenceStore& Facilities::GetPreferences() const {
    return Require(m_preferences, "preference store");
}
Device& Facilities::GetDevice() const {
    return Require(m_device, "device");
}
AdProvider& Facilities::GetAds() const {
    return Require(m_ads, "advertising");
}
ImageCodec& Facilities::GetImages() const {
    return Require(m_images, "image codec");
}

void Facilities::SetVideo(std::unique_ptr<Video> v) {
    m_video = std::move(v);
}
void Facilities::SetAudio(std::unique_ptr<AudioDevice> a) {
    m_audio = std::move(a);
}
void Facilities::SetResources(std::shared_ptr<ResourceStore> r) {
    m_resources = std::move(r);
}
void Facilities::SetPreferences(std::shared_ptr<PreferenceStore> p) {
    m_preferences = std::move(p);
}
void Facilities::SetDevice(std::unique_ptr<Device> d) {
    m_device = std::move(d);
}
void Facilities::SetAds(std::unique_ptr<AdProvider> a) {
    m_ads = std::move(a);
}
void Facilities::SetImages(std::unique_ptr<ImageCodec> i) {
    m_images = std::move(i);
}

} // namespace platform
