#pragma once
// A scene that can put the cast and the camera at once where its run would leave them, so that a
// story started again goes past it without playing it.
class ISkippable {
public:
    virtual ~ISkippable() = default;
    // Runs to its end in this one call: no walking, waiting or dialog.
    virtual void Skip() = 0;
};
