#pragma once
// How much the sound server is asked to hold of the next stream SDL opens: PulseAudio's target
// latency, which libpulse reads from PULSE_LATENCY_MSEC each time a stream connects (SDL alone
// would ask for one mixing call). A value the player set in the environment before the first
// call wins over every stream's own.

namespace zorvani {

void AskServerBuffer(int ms);

}  // namespace zorvani
