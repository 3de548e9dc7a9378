#pragma once

#include <cairo.h>

#include <cstddef>
#include <map>
#include <set>
#include <vector>

// Records the Cairo calls that the engine's renderer makes while recording is on, and replays them with
// raw Cairo calls onto a frame of its own. The program defines the drawing calls of Cairo itself, passing
// each on to the library (so the engine's frames pay one test of a flag per call); the replay calls the
// library directly. Patterns and sub-surfaces made during the recording are made again by each replay;
// pictures made before it are held by the recording.
class CairoRecorder {
public:
    struct Op;

    CairoRecorder();
    ~CairoRecorder();
    CairoRecorder(const CairoRecorder&) = delete;
    CairoRecorder& operator=(const CairoRecorder&) = delete;

    void start();
    void stop();
    size_t size() const { return mOps.size(); }

    // Replays every call, in order, with the engine's frame replaced by the target: the contexts that the
    // recording saw made on the frame are made on the target.
    void replay(cairo_surface_t* target) const;

    // Called by the program's Cairo entry points.
    static bool isRecording();
    static void add(const Op& op);

private:
    void record(Op op);

    std::vector<Op> mOps;
    std::vector<cairo_surface_t*> mHeld;
    std::set<const void*> mHeldSet;
    std::map<const void*, int> mSlotOf;
    size_t mSlots = 0;
    // The surface of the first context made: the engine's frame.
    cairo_surface_t* mFrame = nullptr;
};

// One recorded call: what it was and its arguments (objects as the recording saw them).
struct CairoRecorder::Op {
    enum Kind {
        CREATE,
        DESTROY,
        SAVE,
        RESTORE,
        SET_MATRIX,
        IDENTITY_MATRIX,
        SET_SOURCE,
        SET_SOURCE_RGBA,
        SET_SOURCE_SURFACE,
        SET_ANTIALIAS,
        SET_OPERATOR,
        SET_LINE_WIDTH,
        SET_LINE_JOIN,
        SET_LINE_CAP,
        NEW_PATH,
        RECTANGLE,
        MOVE_TO,
        LINE_TO,
        CLOSE_PATH,
        ARC,
        FILL,
        STROKE,
        CLIP,
        PAINT,
        PAINT_WITH_ALPHA,
        MASK_SURFACE,
        PATTERN_FOR_SURFACE,
        PATTERN_MESH,
        PATTERN_SET_MATRIX,
        PATTERN_SET_EXTEND,
        PATTERN_SET_FILTER,
        PATTERN_DESTROY,
        MESH_BEGIN,
        MESH_END,
        MESH_MOVE_TO,
        MESH_LINE_TO,
        MESH_CORNER,
        SURFACE_FOR_RECTANGLE,
        SURFACE_REFERENCE,
        SURFACE_DESTROY,
    };
    Kind kind;
    cairo_t* cr = nullptr;
    cairo_pattern_t* pattern = nullptr;
    cairo_surface_t* surface = nullptr;
    // The object a call made.
    void* made = nullptr;
    // Slots of the objects made during the recording, -1 for the call's own pattern or surface otherwise:
    // the one made, and those the call uses.
    int madeSlot = -1;
    int crSlot = -1;
    int patternSlot = -1;
    int surfaceSlot = -1;
    double a[6] = {};
    int i = 0;
};
