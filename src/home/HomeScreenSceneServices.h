#pragma once
// What the home scene asks of the home screen that shows it. The home screen lives in the screens
// above home mode and derives from this class: it is the story machine's handler and owns the
// visit's story machine. The scene's object registry holds it by a weak handle.
#include "home/IMetaHandler.h"

class Meta;

class HomeScreenSceneServices : public IMetaHandler {
public:
    // The story machine of this visit; null before the screen has made it.
    virtual Meta* GetMeta() const = 0;
};
