#pragma once
// Starting and stopping routines that the engine runs, owned by the component that started them.
//
// StartCoroutine runs the routine at once up to its first wait (nested routines entered on the way; see
// Routine.h) and returns its handle, which reads done if it already ended inside that call. After that
// the engine resumes it in the routine phase of each frame (after update, before tweens and late
// update), as its yields ask:
//   next frame         in the next frame's routine phase;
//   WaitForSeconds(t)  in the first routine phase of a later frame at which game time has advanced
//                      by t (never with time scale 0);
//   end of frame       at the end of this frame, after late update (the next one if yielded there);
//   a handle           once that routine has ended: at once if it already has, else in the routine
//                      phase in which it ends (or the next one);
//   a steppable        entered at once and stepped once per frame while it holds (Routine.h).
// A routine stops for good, running none of its remaining steps, when StopCoroutine or
// StopAllCoroutines is called, when its owner's object stops being active in the hierarchy, and when
// the owner is destroyed. Disabling a behaviour does not stop its routines. An exception thrown by a
// step is logged and ends that routine only.
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/routines/Steppable.h"

namespace engine {

class Component;

// Starts `routine` on `owner`. An owner that is null or not active in the hierarchy cannot run
// routines: that logs an error and returns a done handle without running anything.
RoutineHandle StartCoroutine(Component* owner, Routine routine);
RoutineHandle StartCoroutine(Component* owner, StepPtr routine);
// Stops one routine; nothing happens for an empty or finished handle.
void StopCoroutine(const RoutineHandle& handle);
// Stops every routine started on `owner`.
void StopAllCoroutines(const Component* owner);
// Routines the current engine is running (for tests and the frame-cost bench).
int RunningCoroutineCount();

}  // namespace engine
