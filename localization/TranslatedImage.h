#pragma once
// Shows the picture of the current language on the image of its own object: `file` for the
// language with the empty tag, `file` + tag ("_de", "_ja") for the others. Chosen once, at
// the first run.
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

#include <string>

class TranslatedImage : public platform::Component {
public:
    std::string file;
    platform::Ref<platform::Image> image;

protected:
    void Awake() override;
    void Start() override;
};
