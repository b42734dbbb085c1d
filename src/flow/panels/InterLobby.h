#pragma once

#include "ui/panels/InterBase.h"

class Image;
class Text;

/// The title screen, which stays behind everything from the notice to the opening.
class InterLobby : public InterBase {
private:
    void OnCreate() override;

    Ref<Image> bg;
    /// The game's logo.
    Ref<Image> image;
    Ref<Text> textVersion;

    REFLECT(InterLobby, InterBase, FIELDS(bg, image, textVersion));
};
