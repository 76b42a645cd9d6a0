#pragma once

#include <functional>

namespace kronvik {

// Runs work on a thread of its own and returns when it is done, serving the interface thread's
// events meanwhile, so that the display runs on and a lap is taken when it is pressed. Whoever
// calls it must expect any event handler to run before it returns. When the program ends
// meanwhile, it still waits for work.
void RunServingEvents(const std::function<void()>& work);

}  // namespace kronvik
