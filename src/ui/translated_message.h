#pragma once

#include <QString>

#include "core/message/user_message.h"

namespace kronvik {

// A message of the core in the user's language, its arguments put in as they stand.
QString Translated(const UserMessage& message);

}  // namespace kronvik
