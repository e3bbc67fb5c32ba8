/*
 * Pairs the start and end of copy recording with a scope, exceptions included.
 */
#include "shell/core/CopyRecordingGuard.h"

#include "shell/core/CopyRecording.h"

CCopyRecordingGuard::CCopyRecordingGuard()
{
    BeginCopyRecording();
}

CCopyRecordingGuard::~CCopyRecordingGuard()
{
    EndCopyRecording();
}
