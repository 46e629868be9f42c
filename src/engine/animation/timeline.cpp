/*
 * Runs the clips of several tracks against one clock. Play makes a cue with a fresh behaviour for
 * each clip that is still to end, and OnFrame advances the time and calls the behaviours of the
 * clips it touches.
 */
#include "engine/animation/timeline.h"

#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(TimelineClip) {
    FIELD(Start);
    FIELD(Duration);
}

DESCRIBE(TimelineTrack) {
    FIELD(Bound).Optional();
    FIELD(Clips);
}

DESCRIBE(TimelineDirector) {
    FIELD(_tracks);
}

void TimelineDirector::Play() {
    _cues.clear();
    for (const auto& track : _tracks) {
        for (const auto& clip : track->Clips) {
            // After the end has been reached this leaves no cues, and the next frame stops the
            // director again; SetTime has to go back first.
            if (clip->Start + clip->Duration > _time) {
                _cues.push_back({clip, clip->CreateBehaviour(), track->Bound});
            }
        }
    }
    _isPlaying = true;
}

double TimelineDirector::Duration() const {
    double end = 0;
    for (const auto& track : _tracks) {
        for (const auto& clip : track->Clips) {
            end = std::max(end, clip->Start + clip->Duration);
        }
    }
    return end;
}

void TimelineDirector::OnFrame() {
    if (!_isPlaying) {
        return;
    }
    const double from = _time;
    _time += DeltaTime();
    // By index and on a copy, since a clip may have the director play again.
    for (size_t i = 0; i < _cues.size() && _isPlaying; ++i) {
        const Cue cue = _cues[i];
        // Tests the whole step, not just its end. A clip from 1.0 to 1.5 still gets its start and
        // one frame when the time jumps from 0.9 to 1.6.
        if (_time <= cue.Clip->Start || from >= cue.Clip->Start + cue.Clip->Duration) {
            continue;
        }
        // Marked in the list before the call, because OnClipStart may replace the list.
        if (!std::exchange(_cues[i].HasStarted, true)) {
            cue.Behaviour->OnClipStart(cue.Clip->Duration);
        }
        cue.Behaviour->OnClipFrame(cue.Bound);
    }
    if (_time >= Duration()) {
        _time = Duration();
        Stop();
    }
}

}  // namespace cr
