/*
 * Swaps a recorder in as the message service, and swaps the previous service back on destruction.
 */
#include "ScopedMessageRecorder.h"

namespace sw {

ScopedMessageRecorder::ScopedMessageRecorder()
{
    auto owned = std::make_unique<RecordingMessageService>();
    recorder = owned.get();
    previous = setMessageService(std::move(owned));
}

ScopedMessageRecorder::~ScopedMessageRecorder()
{
    setMessageService(std::move(previous));
}

} // namespace sw
