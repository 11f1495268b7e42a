/*
 * Gives code a named static accessor for each animator trigger of a character, on top of three
 * maps keyed by enum value. An accessor goes through one of the private helpers FullBody, Top and
 * Reaction, which pick the map and hand it to Convert. The maps are shared by all characters, and
 * Initialize must have run before an accessor gives a usable identifier. Code that knows its
 * trigger when it is written calls the accessor; code that holds an enum value at run time passes
 * Convert the matching public table and a default of its own.
 */
#pragma once
// The animator identifiers of the characters' 84 triggers, hashed once per process by the first
// character made, and the three tables from a vocabulary's values to their triggers. Setting an
// animation while playing is a table lookup, with no string work.
#include <map>

#include "characters/BaseCharacter.h"

// Being nested, the class can use BaseCharacter's vocabulary aliases unqualified, but it can only
// be defined once BaseCharacter is complete, hence the include above. Its members are all static,
// so no object of it is needed.
class BaseCharacter::Animation {
public:
    // Fills the identifiers and tables on the first call; later calls change nothing.
    static void Initialize();
    // Whether the identifier is one of the arms' triggers, the neutral one included.
    static bool IsTopAnimation(int trigger);
    // The table's trigger for the value, else `defaultTrigger`.
    template <class TAnimation>
    static int Convert(TAnimation value, const std::map<TAnimation, int>& table, int defaultTrigger) {
        // A find leaves the table as it is, where operator[] would add the missing value with
        // trigger 0. Both the value and the table fix TAnimation, so an arms value with the
        // reaction table does not compile. An empty table and a default of 7 give 7.
        auto found = table.find(value);
        return found == table.end() ? defaultTrigger : found->second;
    }

    // Returned by reference, so a caller that took it before Initialize sees the entries once they
    // are filled; a copy taken that early would stay empty.
    static const std::map<FullBodyAnimationType, int>& FullBodyAnimationTypes() {
        return _fullBodyAnimationTypes;
    }
    static const std::map<TopAnimationType, int>& TopAnimationTypes() { return _topAnimationTypes; }
    static const std::map<ReactionAnimationType, int>& ReactionAnimationTypes() {
        return _reactionAnimationTypes;
    }

    // One identifier per trigger, 0 until the first character is made.
    static int Action_Normal() { return FullBody(FullBodyAnimationType::Normal); }
    // The trigger is looked up again on every call. A result stored before Initialize therefore
    // stays 0, while a later call gives the real identifier.
    static int Action_Gesture_Happy() { return FullBody(FullBodyAnimationType::Gesture_Happy); }
    static int Action_Gesture_Sad() { return FullBody(FullBodyAnimationType::Gesture_Sad); }
    // The four Sitting values are in BaseCharacter's default _sittingAnimations, next to
    // Action_Sit_Idle, Action_Sit_Reflect, Action_Sit_Relax and Action_Sit_Swing_Legs, so a seat
    // may pick them.
    static int Action_Sitting_Idle_1() { return FullBody(FullBodyAnimationType::Sitting_Idle_1); }
    static int Action_Sitting_Idle_Passive() { return FullBody(FullBodyAnimationType::Sitting_Idle_Passive); }
    static int Action_Sitting_Idle_Talking() { return FullBody(FullBodyAnimationType::Sitting_Idle_Talking); }
    static int Action_Sitting_Typing() { return FullBody(FullBodyAnimationType::Sitting_Typing); }
    static int Action_Slipping_Cor() { return FullBody(FullBodyAnimationType::Slipping_Cor); }
    // This is the whole-body value. Action_Top_Holding_OneHand is a separate entry in the arms'
    // table, and the Clipboard_1, Mobile_Clipboard and Mobile_Clipboard_Main values come in the
    // same two forms.
    static int Action_Standing_Holding_OneHand() {
        return FullBody(FullBodyAnimationType::Standing_Holding_OneHand);
    }
    static int Action_Standing_Idle_Clipboard_1() {
        return FullBody(FullBodyAnimationType::Standing_Idle_Clipboard_1);
    }
    static int Action_Standing_Idle_Main() { return FullBody(FullBodyAnimationType::Standing_Idle_Main); }
    static int Action_Standing_Idle_Mobile_Clipboard() {
        return FullBody(FullBodyAnimationType::Standing_Idle_Mobile_Clipboard);
    }
    static int Action_Standing_Idle_Mobile_Clipboard_Main() {
        return FullBody(FullBodyAnimationType::Standing_Idle_Mobile_Clipboard_Main);
    }
    static int Action_Standing_Idle_Passive() {
        return FullBody(FullBodyAnimationType::Standing_Idle_Passive);
    }
    static int Action_Standing_Idle_Stretching() {
        return FullBody(FullBodyAnimationType::Standing_Idle_Stretching);
    }
    static int Action_Standing_Idle_Talking() {
        return FullBody(FullBodyAnimationType::Standing_Idle_Talking);
    }
    static int Action_Dance_01() { return FullBody(FullBodyAnimationType::Action_Dance_01); }
    static int Action_Dance_02() { return FullBody(FullBodyAnimationType::Action_Dance_02); }
    static int Action_Dance_03() { return FullBody(FullBodyAnimationType::Action_Dance_03); }
    static int Action_Dance_04() { return FullBody(FullBodyAnimationType::Action_Dance_04); }
    static int Action_Dance_05() { return FullBody(FullBodyAnimationType::Action_Dance_05); }
    static int Action_Dance_06() { return FullBody(FullBodyAnimationType::Action_Dance_06); }
    static int Action_Dance_07() { return FullBody(FullBodyAnimationType::Action_Dance_07); }
    static int Action_Dance_08() { return FullBody(FullBodyAnimationType::Action_Dance_08); }
    static int Action_Dance_09() { return FullBody(FullBodyAnimationType::Action_Dance_09); }
    static int Action_Win_01() { return FullBody(FullBodyAnimationType::Action_Win_01); }
    static int Action_Win_02() { return FullBody(FullBodyAnimationType::Action_Win_02); }
    static int Action_Win_03() { return FullBody(FullBodyAnimationType::Action_Win_03); }
    static int Action_Win_04() { return FullBody(FullBodyAnimationType::Action_Win_04); }
    // The Sit_Win values and Action_Sit_Forward are not in the default _sittingAnimations, so a
    // seat that draws from that list does not reach them.
    static int Action_Sit_Win_01() { return FullBody(FullBodyAnimationType::Action_Sit_Win_01); }
    static int Action_Sit_Win_02() { return FullBody(FullBodyAnimationType::Action_Sit_Win_02); }
    static int Action_Sit_Win_03() { return FullBody(FullBodyAnimationType::Action_Sit_Win_03); }
    static int Action_Sit_Forward() { return FullBody(FullBodyAnimationType::Action_Sit_Forward); }
    static int Action_Sit_Idle() { return FullBody(FullBodyAnimationType::Action_Sit_Idle); }
    static int Action_Sit_Reflect() { return FullBody(FullBodyAnimationType::Action_Sit_Reflect); }
    static int Action_Sit_Relax() { return FullBody(FullBodyAnimationType::Action_Sit_Relax); }
    static int Action_Sit_Swing_Legs() { return FullBody(FullBodyAnimationType::Action_Sit_Swing_Legs); }
    static int Action_Run() { return FullBody(FullBodyAnimationType::Action_Run); }
    static int Action_Desire_To_Pee() { return FullBody(FullBodyAnimationType::Action_Desire_To_Pee); }
    // The prefix does not tell the vocabulary: Girl_Happy and the two Girl_Standing values belong
    // to the whole body, while Girl_Blow_Kiss, Girl_Clapping and Girl_Thinking are reactions.
    static int Girl_Happy() { return FullBody(FullBodyAnimationType::Girl_Happy); }
    static int Girl_Standing_01() { return FullBody(FullBodyAnimationType::Girl_Standing_01); }
    static int Girl_Standing_02() { return FullBody(FullBodyAnimationType::Girl_Standing_02); }
    // These two make up the default _happyLoops. Girl_Dance_01 and Girl_Dance_02, without the
    // Action prefix, are entries of the reaction table and not other names for these.
    static int Action_Girl_Dance_01() { return FullBody(FullBodyAnimationType::Action_Girl_Dance_01); }
    static int Action_Girl_Dance_02() { return FullBody(FullBodyAnimationType::Action_Girl_Dance_02); }
    static int Action_Hero_Win_01() { return FullBody(FullBodyAnimationType::Action_Hero_Win_01); }
    static int Action_Hero_Win_02() { return FullBody(FullBodyAnimationType::Action_Hero_Win_02); }
    static int Action_Hero_Win_03() { return FullBody(FullBodyAnimationType::Action_Hero_Win_03); }
    static int Action_Hero_Win_04() { return FullBody(FullBodyAnimationType::Action_Hero_Win_04); }

    // All three vocabularies have a Normal value. Action_Normal, Action_Top_Normal and
    // Reaction_Normal each read their own table, so returning one layer to neutral takes that
    // layer's accessor.
    static int Action_Top_Normal() { return Top(TopAnimationType::Normal); }
    static int Action_Top_Cleaning() { return Top(TopAnimationType::Cleaning); }
    static int Action_Top_Carry() { return Top(TopAnimationType::Carry); }
    static int Action_Top_Holding_OneHand() { return Top(TopAnimationType::Holding_OneHand); }
    static int Action_Top_Clipboard_1() { return Top(TopAnimationType::Clipboard_1); }
    static int Action_Top_Mobile_Clipboard() { return Top(TopAnimationType::Mobile_Clipboard); }
    static int Action_Top_Mobile_Clipboard_Main() { return Top(TopAnimationType::Mobile_Clipboard_Main); }
    static int Action_Top_Hands_Up() { return Top(TopAnimationType::Hands_Up); }

    static int Reaction_Normal() { return Reaction(ReactionAnimationType::Normal); }
    static int Reaction_Flinch_01() { return Reaction(ReactionAnimationType::Reaction_Flinch_01); }
    static int Reaction_Flinch_02() { return Reaction(ReactionAnimationType::Reaction_Flinch_02); }
    static int Reaction_Flinch_03() { return Reaction(ReactionAnimationType::Reaction_Flinch_03); }
    static int Reaction_Flinch_04() { return Reaction(ReactionAnimationType::Reaction_Flinch_04); }
    static int Reaction_React_01() { return Reaction(ReactionAnimationType::Reaction_React_01); }
    static int Reaction_React_02() { return Reaction(ReactionAnimationType::Reaction_React_02); }
    static int Reaction_React_03() { return Reaction(ReactionAnimationType::Reaction_React_03); }
    static int Reaction_React_04() { return Reaction(ReactionAnimationType::Reaction_React_04); }
    static int Reaction_React_05() { return Reaction(ReactionAnimationType::Reaction_React_05); }
    static int Reaction_Sit_Dodge_01() { return Reaction(ReactionAnimationType::Reaction_Sit_Dodge_01); }
    static int Reaction_Sit_Dodge_02() { return Reaction(ReactionAnimationType::Reaction_Sit_Dodge_02); }
    static int Reaction_Sit_Dodge_03() { return Reaction(ReactionAnimationType::Reaction_Sit_Dodge_03); }
    static int Reaction_Sit_React_01() { return Reaction(ReactionAnimationType::Reaction_Sit_React_01); }
    static int Reaction_Sit_React_02() { return Reaction(ReactionAnimationType::Reaction_Sit_React_02); }
    static int Reaction_Sit_React_03() { return Reaction(ReactionAnimationType::Reaction_Sit_React_03); }
    static int Reaction_Sit_React_04() { return Reaction(ReactionAnimationType::Reaction_Sit_React_04); }
    static int Girl_Blow_Kiss() { return Reaction(ReactionAnimationType::Girl_Blow_Kiss); }
    static int Girl_Clapping() { return Reaction(ReactionAnimationType::Girl_Clapping); }
    static int Girl_Dance_01() { return Reaction(ReactionAnimationType::Girl_Dance_01); }
    static int Girl_Dance_02() { return Reaction(ReactionAnimationType::Girl_Dance_02); }
    static int Girl_Thinking() { return Reaction(ReactionAnimationType::Girl_Thinking); }
    // The enum value is plain Hero_Win_01; the accessor adds Reaction to its name to stand apart
    // from Action_Hero_Win_01, which reads the whole-body table.
    static int Hero_Reaction_Win_01() { return Reaction(ReactionAnimationType::Hero_Win_01); }
    static int Hero_Reaction_Win_02() { return Reaction(ReactionAnimationType::Hero_Win_02); }
    static int Hero_Reaction_Win_03() { return Reaction(ReactionAnimationType::Hero_Win_03); }
    static int Hero_Reaction_Win_04() { return Reaction(ReactionAnimationType::Hero_Win_04); }
    static int Reaction_Angry_Cop() { return Reaction(ReactionAnimationType::Reaction_Angry_Cop); }
    static int Reaction_Sit_Eating() { return Reaction(ReactionAnimationType::Reaction_Sit_Eating); }

private:
    // The default 0 is the answer for a value without an entry, and so for every value while the
    // tables are empty. A caller that wants the layer's neutral trigger in that case calls Convert
    // itself with that trigger as the default.
    static int FullBody(FullBodyAnimationType value) { return Convert(value, _fullBodyAnimationTypes, 0); }
    static int Top(TopAnimationType value) { return Convert(value, _topAnimationTypes, 0); }
    static int Reaction(ReactionAnimationType value) { return Convert(value, _reactionAnimationTypes, 0); }

    // As inline statics the tables are one set for the whole program, however many source files
    // include this header. Initialize alone writes them.
    static inline std::map<FullBodyAnimationType, int> _fullBodyAnimationTypes;
    static inline std::map<TopAnimationType, int> _topAnimationTypes;
    static inline std::map<ReactionAnimationType, int> _reactionAnimationTypes;
    // Set by the first Initialize and never cleared, so the tables are not rebuilt while the
    // process lives.
    static inline bool _initialized = false;
};
