#pragma once

// Records copies for as long as it lives: BeginCopyRecording when made,
// EndCopyRecording (which drops the records) when destroyed, also on an
// exception. The preview and publish command holds one for the whole run.
class CCopyRecordingGuard {
public:
    CCopyRecordingGuard();
    virtual ~CCopyRecordingGuard();
    CCopyRecordingGuard(const CCopyRecordingGuard&) = delete;
    CCopyRecordingGuard& operator=(const CCopyRecordingGuard&) = delete;
};
