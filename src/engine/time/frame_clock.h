#pragma once

// How the Engine moves the clocks of engine/time/time.h.
namespace engine::FrameClock {

void Start(double hostSeconds);
void BeginFrame(double hostSeconds);
/// Enters the next physics step, or returns to the frame's own time and gives false when none is due.
bool NextPhysicsStep();

}  // namespace engine::FrameClock
