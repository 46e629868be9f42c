#pragma once

#include "engine/content/asset.h"

namespace cr {

// A .wav file of plain samples. Only its header is read until it is heard.
class AudioClip : public Asset {
    REFLECTED(AudioClip, Asset)

public:
    // In seconds.
    float Length() const { return _length; }

    void OnLoaded() override;

private:
    float _length = 0;
};

}  // namespace cr
