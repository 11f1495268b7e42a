#pragma once
// The debug switches of the game. Everyone may read them at the fixed points that use them; only the
// cheat panel, which exists in cheat builds alone, changes them (the gameplay camera also stores its
// level colour in CameraColor). They are not saved: every process starts with the defaults below, so
// a build without the panel plays as the normal game.
//
// They live here, below the panel, because the saved progress, the characters and the HUD read them.
#include "platform/Color.h"
#include "platform/Event.h"

class CheatMenu {
public:
    // The interface toggle: the stick shows its picture while pressed only when this is on.
    inline static bool DebugUI = true;
    // Raised by the interface toggle with its new value; the HUD switches its root with it.
    inline static engine::Event<bool> OnCheatMenuUI;
    // Praise texts and the level announcer show only while this is on.
    inline static bool DebugUIAnnouncer = true;
    // Every house product and every house part set counts as paid while this is on.
    inline static bool UnlockAllContent = false;
    // The frame counter draws only while this is on.
    inline static bool DebugFPS = false;
    // A gameplay camera made while this is on clears to DebugColor instead of the level's colour.
    inline static bool UseDebugColor = false;
    inline static engine::Color DebugColor = engine::Color::white();
    // The level's own background colour, kept by the gameplay camera so the panel can restore it.
    inline static engine::Color CameraColor = engine::Color::white();
    // Palette choices; only the panel reads them.
    inline static int OfficePlt = 0;
    inline static int KitchenPlt = 0;
    // Raised when the panel hides.
    inline static engine::Event<> OnCheatMenuClose;
};
