/*
 * Turns a playback step into a keyframe: zoomOnly outranks the direction flag, and 3 seconds
 * become 3000 milliseconds.
 */
#include "player/PathKeyframe.h"

#include "player/PathStep.h"

void CPathKeyframe::Assign(const CPathStep* step)
{
    if (!step)
        return;
    scene = step->scene;
    pan = step->pan;
    tilt = step->tilt;
    fov = step->fov;
    time = step->seconds * 1000;
    panMode = step->zoomOnly ? PAN_DIRECT : (step->increasingPan ? PAN_INCREASING : PAN_DECREASING);
}
