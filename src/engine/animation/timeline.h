#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

// What a clip does while it plays.
class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;

    virtual void OnClipStart(double /*duration*/) {}
    // Also in the frame of the start. `bound` is the track's object, or null.
    virtual void OnClipFrame(SceneObject* /*bound*/) {}
};

// A stretch of a track, in seconds. A subclass adds its settings, which may be handles into the director's scene.
class TimelineClip : public Object {
    REFLECTED(TimelineClip, Object)

public:
    double Start = 0;
    double Duration = 1;

    // Called each time the director starts to play.
    virtual std::unique_ptr<TimelineBehaviour> CreateBehaviour() const = 0;
};

class TimelineTrack : public Object {
    REFLECTED(TimelineTrack, Object)

public:
    Handle<SceneObject> Bound;
    std::vector<std::shared_ptr<TimelineClip>> Clips;
};

// Plays tracks in scaled time. At the end it stops, and its time stays there.
class TimelineDirector : public Component {
    REFLECTED(TimelineDirector, Component)

public:
    // Plays on from the present time. Clips that have ended by then are left out.
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    double CurrentTime() const { return _time; }
    void SetTime(double seconds) { _time = seconds; }
    // The end of the last clip.
    double Duration() const;

private:
    struct Cue {
        std::shared_ptr<const TimelineClip> Clip;
        std::shared_ptr<TimelineBehaviour> Behaviour;
        Handle<SceneObject> Bound;
        bool HasStarted = false;
    };

    void OnDisabled() override { Stop(); }
    void OnFrame() override;

    std::vector<std::shared_ptr<TimelineTrack>> _tracks;
    std::vector<Cue> _cues;
    double _time = 0;
    bool _isPlaying = false;
};

}  // namespace cr
