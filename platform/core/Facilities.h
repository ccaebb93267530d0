#pragma once
// What a backend plugs into the engine: the screen, the sound, the device, adverts, the image
// codec, and the resource and preference stores. Each is set once, before the first scene
// loads, and held here alone; asking for one that is missing is a programming error.
#include <memory>

namespace platform {

class Video;
class AudioDevice;
class ResourceStore;
class PreferenceStore;
class Device;
class AdProvider;
class ImageCodec;

class Facilities {
public:
    Facilities();
    ~Facilities();
    Facilities(const Facilities&) = delete;
    Facilities& operator=(const Facilities&) = delete;

    // Each throws std::logic_error naming the facility when it is not set.
    Video& GetVideo() const;
    AudioDevice& GetAudio() const;
    ResourceStore& GetResources() const;
    PreferenceStore& GetPreferences() const;
    Device& GetDevice() const;
    AdProvider& GetAds() const;
    ImageCodec& GetImages() const;

    void SetVideo(std::unique_ptr<Video> v);
    void SetAudio(std::unique_ptr<AudioDevice> a);
    // The stores come with their own way to be destroyed (a shared_ptr's deleter), so the
    // object model needs no storage code; this is still their only holder.
    void SetResources(std::shared_ptr<ResourceStore> r);
    void SetPreferences(std::shared_ptr<PreferenceStore> p);
    void SetDevice(std::unique_ptr<Device> d);
    void SetAds(std::unique_ptr<AdProvider> a);
    void SetImages(std::unique_ptr<ImageCodec> i);

    bool HasVideo() const { return m_video != nullptr; }
    bool HasPreferences() const { return m_preferences != nullptr; }
    bool HasDevice() const { return m_device != nullptr; }

private:
    std::unique_ptr<Video> m_video;
    std::unique_ptr<AudioDevice> m_audio;
    std::shared_ptr<ResourceStore> m_resources;
    std::shared_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<AdProvider> m_ads;
    std::unique_ptr<ImageCodec> m_images;
};

} // namespace platform
