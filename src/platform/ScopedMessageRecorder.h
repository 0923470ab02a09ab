#pragma once
#include "RecordingMessageService.h"

#include <memory>

namespace sw {

// Installs a recorder for the lifetime of this object and restores the previous service after.
class ScopedMessageRecorder {
public:
    ScopedMessageRecorder();
    ~ScopedMessageRecorder();
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;
    RecordingMessageService* operator->() { return recorder; }
    RecordingMessageService& operator*() { return *recorder; }

private:
    RecordingMessageService* recorder;
    std::unique_ptr<MessageService> previous;
};

} // namespace sw
