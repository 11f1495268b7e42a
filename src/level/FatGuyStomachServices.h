#pragma once
// What the food zone uses of the eating bystander's belly, which lives with the characters above it:
// its fullness, 0 when empty, 100 when every wanted food is eaten and beyond while it bursts. The
// stomach derives from this class.
class FatGuyStomachServices {
public:
    virtual ~FatGuyStomachServices() = default;

    virtual float Blend() const = 0;
    virtual void SetBlend(float blend) = 0;
};
