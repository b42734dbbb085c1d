#pragma once

#include "engine/Prelude.h"

struct PostProfile {
    std::string name;
    bool depthOfField = false;
    bool bloom = false;
    float bloomIntensity = 1;
    bool vignette = false;
    bool colorLookup = false;

    RECORD(PostProfile, FIELDS(name, depthOfField, bloom, bloomIntensity, vignette, colorLookup));
};

/// The post-processing that is asked of the camera on the same object. The options and developer panels set it, but the
/// renderer applies none, since it has to be fast without a graphics card.
class PostEffects : public Component {
public:
    PostProfile profile;
    float weight = 1;

    REFLECT(PostEffects, Component, FIELDS(profile, weight));
};
