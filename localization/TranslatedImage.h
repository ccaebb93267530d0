#pragma once
// Shows the picture of the current language on the image of its own object: `file` for the
// language with the empty tag, `file` + tag ("_de", "_ja") for the others. Chosen when it
// first runs and again whenever the language changes; none, with an error in the log, for a
// language whose picture is missing.
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

#include <string>

class TranslatedImage : public platform::Component {
public:
    std::string file;
    platform::Ref<platform::Image> image;

    void UpdateImage();

protected:
    void Awake() override;
    void Start() override;
};
