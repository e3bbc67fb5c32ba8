/*
 * Switches copy recording with an object's lifetime; the first of two guards destroyed ends it for
 * both.
 */
#include "services/CopyRecordingGuard.h"

#include "services/CopyRecording.h"

CCopyRecordingGuard::CCopyRecordingGuard()
{
    BeginCopyRecording();
}

CCopyRecordingGuard::~CCopyRecordingGuard()
{
    EndCopyRecording();
}
