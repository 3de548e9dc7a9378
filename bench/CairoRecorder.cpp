/*
 * Defines Cairo's entry points in the program, so that calls to them land here, are noted while a
 * recorder is active, and go on to the real library. Each wrapper packs its arguments into an Op,
 * and note() passes it through the static add() to the active recorder's record(), which swaps
 * pointers to objects made during the recording for slot numbers. replay() then walks the stored
 * ops in order, filling a fresh slot table as it makes those objects again. Replay and the
 * recorder's own bookkeeping reach the library through REAL, so they are never recorded
 * themselves.
 */
#include "CairoRecorder.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// The recorder that receives calls, or null when recording is off. There is one for the whole
// program, and it is a plain pointer without locking, so start(), stop() and the recorded drawing
// belong on one thread.
CairoRecorder* gActive = nullptr;

// RTLD_NEXT searches the libraries loaded after this one, skipping the wrapper of the same name;
// an ordinary lookup could find the wrapper itself and recurse without end. A missing symbol
// aborts here, with its name printed, rather than crashing later on a null call.
template <typename F> F lookUp(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "CairoRecorder: no %s in the Cairo library\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(symbol);
}

// The library's own entry point behind the program's.
#define REAL(fn)                                                                                             \
    (*[] {                                                                                                   \
        static const auto real = lookUp<decltype(&fn)>(#fn);                                                 \
        return real;                                                                                         \
    }())

using Op = CairoRecorder::Op;

// The Op is already built by the time the flag is tested, so a wrapper does that small work even
// when nothing is recording.
void note(Op op) {
    if (CairoRecorder::isRecording()) {
        CairoRecorder::add(op);
    }
}

// Fields not set here keep their defaults: null objects, slots of -1 and zero values.
Op withCr(Op::Kind kind, cairo_t* cr) {
    Op op{kind};
    op.cr = cr;
    return op;
}

// Stores the values in argument order, the order in which replay() reads them back. Op::a has room
// for six, which a matrix fills completely; a call with more numbers needs a larger array first.
Op withValues(Op::Kind kind, cairo_t* cr, std::initializer_list<double> values) {
    Op op = withCr(kind, cr);
    size_t i = 0;
    for (double value : values) {
        op.a[i++] = value;
    }
    return op;
}

} // namespace

// The drawing calls of Cairo that the engine's renderer makes, defined by the program.
extern "C" {

cairo_t* cairo_create(cairo_surface_t* target) {
    // Calls that make an object run the library first, because the op needs the resulting pointer.
    // Calls that only use objects are noted before they run.
    cairo_t* made = REAL(cairo_create)(target);
    Op op{Op::CREATE};
    op.surface = target;
    op.made = made;
    note(op);
    return made;
}
void cairo_destroy(cairo_t* cr) {
    note(withCr(Op::DESTROY, cr));
    REAL(cairo_destroy)(cr);
}
void cairo_save(cairo_t* cr) {
    note(withCr(Op::SAVE, cr));
    REAL(cairo_save)(cr);
}
void cairo_restore(cairo_t* cr) {
    note(withCr(Op::RESTORE, cr));
    REAL(cairo_restore)(cr);
}
void cairo_set_matrix(cairo_t* cr, const cairo_matrix_t* m) {
    // Copies the six components, so the caller's matrix need not outlive the call. Their order is
    // that of cairo_matrix_init's parameters, which lets replay() pass a[0] to a[5] straight
    // through.
    note(withValues(Op::SET_MATRIX, cr, {m->xx, m->yx, m->xy, m->yy, m->x0, m->y0}));
    REAL(cairo_set_matrix)(cr, m);
}
void cairo_identity_matrix(cairo_t* cr) {
    note(withCr(Op::IDENTITY_MATRIX, cr));
    REAL(cairo_identity_matrix)(cr);
}
void cairo_set_source(cairo_t* cr, cairo_pattern_t* source) {
    Op op = withCr(Op::SET_SOURCE, cr);
    // Only the pointer is stored here; record() works out whether it stands for a pattern made
    // during the recording.
    op.pattern = source;
    note(op);
    REAL(cairo_set_source)(cr, source);
}
void cairo_set_source_rgba(cairo_t* cr, double red, double green, double blue, double alpha) {
    note(withValues(Op::SET_SOURCE_RGBA, cr, {red, green, blue, alpha}));
    REAL(cairo_set_source_rgba)(cr, red, green, blue, alpha);
}
void cairo_set_source_surface(cairo_t* cr, cairo_surface_t* surface, double x, double y) {
    Op op = withValues(Op::SET_SOURCE_SURFACE, cr, {x, y});
    op.surface = surface;
    note(op);
    REAL(cairo_set_source_surface)(cr, surface, x, y);
}
void cairo_set_antialias(cairo_t* cr, cairo_antialias_t antialias) {
    Op op = withCr(Op::SET_ANTIALIAS, cr);
    // Enum arguments travel as int in Op::i and are cast back to their Cairo type in replay().
    op.i = antialias;
    note(op);
    REAL(cairo_set_antialias)(cr, antialias);
}
void cairo_set_operator(cairo_t* cr, cairo_operator_t operation) {
    Op op = withCr(Op::SET_OPERATOR, cr);
    op.i = operation;
    note(op);
    REAL(cairo_set_operator)(cr, operation);
}
void cairo_set_line_width(cairo_t* cr, double width) {
    note(withValues(Op::SET_LINE_WIDTH, cr, {width}));
    REAL(cairo_set_line_width)(cr, width);
}
void cairo_set_line_join(cairo_t* cr, cairo_line_join_t join) {
    Op op = withCr(Op::SET_LINE_JOIN, cr);
    op.i = join;
    note(op);
    REAL(cairo_set_line_join)(cr, join);
}
void cairo_set_line_cap(cairo_t* cr, cairo_line_cap_t cap) {
    Op op = withCr(Op::SET_LINE_CAP, cr);
    op.i = cap;
    note(op);
    REAL(cairo_set_line_cap)(cr, cap);
}
void cairo_new_path(cairo_t* cr) {
    note(withCr(Op::NEW_PATH, cr));
    REAL(cairo_new_path)(cr);
}
void cairo_rectangle(cairo_t* cr, double x, double y, double width, double height) {
    note(withValues(Op::RECTANGLE, cr, {x, y, width, height}));
    REAL(cairo_rectangle)(cr, x, y, width, height);
}
void cairo_move_to(cairo_t* cr, double x, double y) {
    note(withValues(Op::MOVE_TO, cr, {x, y}));
    REAL(cairo_move_to)(cr, x, y);
}
void cairo_line_to(cairo_t* cr, double x, double y) {
    note(withValues(Op::LINE_TO, cr, {x, y}));
    REAL(cairo_line_to)(cr, x, y);
}
void cairo_close_path(cairo_t* cr) {
    note(withCr(Op::CLOSE_PATH, cr));
    REAL(cairo_close_path)(cr);
}
void cairo_arc(cairo_t* cr, double xc, double yc, double radius, double angle1, double angle2) {
    note(withValues(Op::ARC, cr, {xc, yc, radius, angle1, angle2}));
    REAL(cairo_arc)(cr, xc, yc, radius, angle1, angle2);
}
void cairo_fill(cairo_t* cr) {
    note(withCr(Op::FILL, cr));
    REAL(cairo_fill)(cr);
}
void cairo_stroke(cairo_t* cr) {
    note(withCr(Op::STROKE, cr));
    REAL(cairo_stroke)(cr);
}
void cairo_clip(cairo_t* cr) {
    note(withCr(Op::CLIP, cr));
    REAL(cairo_clip)(cr);
}
void cairo_paint(cairo_t* cr) {
    note(withCr(Op::PAINT, cr));
    REAL(cairo_paint)(cr);
}
void cairo_paint_with_alpha(cairo_t* cr, double alpha) {
    note(withValues(Op::PAINT_WITH_ALPHA, cr, {alpha}));
    REAL(cairo_paint_with_alpha)(cr, alpha);
}
void cairo_mask_surface(cairo_t* cr, cairo_surface_t* surface, double x, double y) {
    Op op = withValues(Op::MASK_SURFACE, cr, {x, y});
    op.surface = surface;
    note(op);
    REAL(cairo_mask_surface)(cr, surface, x, y);
}
cairo_pattern_t* cairo_pattern_create_for_surface(cairo_surface_t* surface) {
    cairo_pattern_t* made = REAL(cairo_pattern_create_for_surface)(surface);
    Op op{Op::PATTERN_FOR_SURFACE};
    op.surface = surface;
    // Setting made is what gives the new pattern a slot in record(); later ops naming this pointer
    // are then tied to that slot.
    op.made = made;
    note(op);
    return made;
}
cairo_pattern_t* cairo_pattern_create_mesh(void) {
    cairo_pattern_t* made = REAL(cairo_pattern_create_mesh)();
    Op op{Op::PATTERN_MESH};
    op.made = made;
    note(op);
    return made;
}
void cairo_pattern_set_matrix(cairo_pattern_t* pattern, const cairo_matrix_t* m) {
    // Pattern calls have no context, so cr is null, which record() resolves to slot -1.
    Op op = withValues(Op::PATTERN_SET_MATRIX, nullptr, {m->xx, m->yx, m->xy, m->yy, m->x0, m->y0});
    op.pattern = pattern;
    note(op);
    REAL(cairo_pattern_set_matrix)(pattern, m);
}
void cairo_pattern_set_extend(cairo_pattern_t* pattern, cairo_extend_t extend) {
    Op op{Op::PATTERN_SET_EXTEND};
    op.pattern = pattern;
    op.i = extend;
    note(op);
    REAL(cairo_pattern_set_extend)(pattern, extend);
}
void cairo_pattern_set_filter(cairo_pattern_t* pattern, cairo_filter_t filter) {
    Op op{Op::PATTERN_SET_FILTER};
    op.pattern = pattern;
    op.i = filter;
    note(op);
    REAL(cairo_pattern_set_filter)(pattern, filter);
}
void cairo_pattern_destroy(cairo_pattern_t* pattern) {
    Op op{Op::PATTERN_DESTROY};
    op.pattern = pattern;
    note(op);
    REAL(cairo_pattern_destroy)(pattern);
}
void cairo_mesh_pattern_begin_patch(cairo_pattern_t* pattern) {
    Op op{Op::MESH_BEGIN};
    op.pattern = pattern;
    note(op);
    REAL(cairo_mesh_pattern_begin_patch)(pattern);
}
void cairo_mesh_pattern_end_patch(cairo_pattern_t* pattern) {
    Op op{Op::MESH_END};
    op.pattern = pattern;
    note(op);
    REAL(cairo_mesh_pattern_end_patch)(pattern);
}
void cairo_mesh_pattern_move_to(cairo_pattern_t* pattern, double x, double y) {
    Op op = withValues(Op::MESH_MOVE_TO, nullptr, {x, y});
    op.pattern = pattern;
    note(op);
    REAL(cairo_mesh_pattern_move_to)(pattern, x, y);
}
void cairo_mesh_pattern_line_to(cairo_pattern_t* pattern, double x, double y) {
    Op op = withValues(Op::MESH_LINE_TO, nullptr, {x, y});
    op.pattern = pattern;
    note(op);
    REAL(cairo_mesh_pattern_line_to)(pattern, x, y);
}
void cairo_mesh_pattern_set_corner_color_rgba(cairo_pattern_t* pattern, unsigned int corner, double red,
                                              double green, double blue, double alpha) {
    Op op = withValues(Op::MESH_CORNER, nullptr, {red, green, blue, alpha});
    op.pattern = pattern;
    // The corner number goes into i because a is taken up by the four colour components.
    op.i = static_cast<int>(corner);
    note(op);
    REAL(cairo_mesh_pattern_set_corner_color_rgba)(pattern, corner, red, green, blue, alpha);
}
cairo_surface_t* cairo_surface_create_for_rectangle(cairo_surface_t* target, double x, double y, double width,
                                                    double height) {
    cairo_surface_t* made = REAL(cairo_surface_create_for_rectangle)(target, x, y, width, height);
    Op op = withValues(Op::SURFACE_FOR_RECTANGLE, nullptr, {x, y, width, height});
    // The parent goes into surface and the new sub-surface into made, so record() can resolve the
    // one and allot a slot to the other.
    op.surface = target;
    op.made = made;
    note(op);
    return made;
}
cairo_surface_t* cairo_surface_reference(cairo_surface_t* surface) {
    Op op{Op::SURFACE_REFERENCE};
    op.surface = surface;
    // The library returns the same surface it was given, so made stays null; setting it would
    // allot a second slot to an existing object.
    note(op);
    return REAL(cairo_surface_reference)(surface);
}
void cairo_surface_destroy(cairo_surface_t* surface) {
    Op op{Op::SURFACE_DESTROY};
    op.surface = surface;
    // Has to come before the real call: if this drops the last reference, record() can still take
    // its own while the surface exists.
    note(op);
    REAL(cairo_surface_destroy)(surface);
}

} // extern "C"

CairoRecorder::CairoRecorder() = default;

// Stops first, so that gActive cannot be left pointing at a destroyed recorder, then gives back
// the one reference taken for each held surface.
CairoRecorder::~CairoRecorder() {
    stop();
    for (cairo_surface_t* surface : mHeld) {
        REAL(cairo_surface_destroy)(surface);
    }
}

bool CairoRecorder::isRecording() {
    return gActive != nullptr;
}

// Call only after isRecording() has returned true; gActive is used without a null check.
void CairoRecorder::add(const Op& op) {
    gActive->record(op);
}

void CairoRecorder::record(Op op) {
    // Objects made during the recording get slots that each replay fills. The others are the engine's:
    // the recording holds them at once, since the frame may let go of them before it ends.
    const auto slotOf = [this](const void* object) {
        const auto found = mSlotOf.find(object);
        return found == mSlotOf.end() ? -1 : found->second;
    };
    // The arguments are resolved before the made object is entered below, so an op's own result
    // can never be mistaken for one of its inputs.
    op.crSlot = slotOf(op.cr);
    op.patternSlot = slotOf(op.pattern);
    op.surfaceSlot = slotOf(op.surface);
    // insert().second is true only the first time a surface is seen, so a picture drawn ten times
    // is referenced once. Surfaces with a slot are left out, as each replay makes its own.
    if (op.surface != nullptr && op.surfaceSlot < 0 && mHeldSet.insert(op.surface).second) {
        mHeld.push_back(REAL(cairo_surface_reference)(op.surface));
    }
    // Only the first context seen decides this; contexts created later on other surfaces leave it
    // alone.
    if (op.kind == Op::CREATE && mFrame == nullptr) {
        mFrame = op.surface;
    }
    if (op.made != nullptr) {
        op.madeSlot = static_cast<int>(mSlots++);
        // Cairo may reuse the address of a freed object, and the newer slot then replaces the
        // older one. If a pattern with slot 3 is destroyed and the next is made at the same
        // address with slot 5, later ops get 5 while those already stored keep 3.
        mSlotOf[op.made] = op.madeSlot;
    }
    mOps.push_back(op);
}

// The slot map and counter restart together with the ops, because slot numbers have meaning only
// within one recording. Surfaces already held stay held until the destructor. Starting one
// recorder takes over from any other that was active.
void CairoRecorder::start() {
    mOps.clear();
    mSlotOf.clear();
    mSlots = 0;
    gActive = this;
}

// Does nothing unless this recorder is the active one, so stopping or destroying an idle recorder
// does not interrupt another's recording.
void CairoRecorder::stop() {
    if (gActive == this) {
        gActive = nullptr;
    }
}

void CairoRecorder::replay(cairo_surface_t* target) const {
    // One entry per object made during the recording, local to this call, so replays share no made
    // objects. Ops run in recorded order, so an entry is filled before a later op reads it.
    std::vector<void*> made(mSlots);
    const auto pattern = [&made](const Op& op) {
        // A slot of -1 means the object existed before the recording, and the recorded pointer is
        // used as it is.
        return op.patternSlot < 0 ? op.pattern : static_cast<cairo_pattern_t*>(made[op.patternSlot]);
    };
    const auto surface = [&made](const Op& op) {
        return op.surfaceSlot < 0 ? op.surface : static_cast<cairo_surface_t*>(made[op.surfaceSlot]);
    };
    cairo_matrix_t m;
    for (const Op& op : mOps) {
        const double* a = op.a;
        // Resolved for every op, including those without a context; for them it is simply null and
        // goes unused.
        cairo_t* cr = op.crSlot < 0 ? op.cr : static_cast<cairo_t*>(made[op.crSlot]);
        switch (op.kind) {
        case Op::CREATE:
            // The swap to the target happens only here, where a context is created on the frame.
            // Drawing then reaches the target because the later ops find this context through its
            // slot.
            made[op.madeSlot] = REAL(cairo_create)(op.surface == mFrame ? target : surface(op));
            break;
        case Op::DESTROY:
            REAL(cairo_destroy)(cr);
            // Releases the context this replay made at the same point where the recorded program
            // released its own.
            break;
        case Op::SAVE:
            REAL(cairo_save)(cr);
            break;
        case Op::RESTORE:
            REAL(cairo_restore)(cr);
            break;
        case Op::SET_MATRIX:
            // Rebuilds the matrix in m, which can be shared between cases because Cairo copies the
            // matrix it is given.
            cairo_matrix_init(&m, a[0], a[1], a[2], a[3], a[4], a[5]);
            REAL(cairo_set_matrix)(cr, &m);
            break;
        case Op::IDENTITY_MATRIX:
            REAL(cairo_identity_matrix)(cr);
            break;
        case Op::SET_SOURCE:
            REAL(cairo_set_source)(cr, pattern(op));
            break;
        case Op::SET_SOURCE_RGBA:
            REAL(cairo_set_source_rgba)(cr, a[0], a[1], a[2], a[3]);
            break;
        case Op::SET_SOURCE_SURFACE:
            REAL(cairo_set_source_surface)(cr, surface(op), a[0], a[1]);
            break;
        case Op::SET_ANTIALIAS:
            REAL(cairo_set_antialias)(cr, static_cast<cairo_antialias_t>(op.i));
            break;
        case Op::SET_OPERATOR:
            REAL(cairo_set_operator)(cr, static_cast<cairo_operator_t>(op.i));
            break;
        case Op::SET_LINE_WIDTH:
            REAL(cairo_set_line_width)(cr, a[0]);
            break;
        case Op::SET_LINE_JOIN:
            REAL(cairo_set_line_join)(cr, static_cast<cairo_line_join_t>(op.i));
            break;
        case Op::SET_LINE_CAP:
            REAL(cairo_set_line_cap)(cr, static_cast<cairo_line_cap_t>(op.i));
            break;
        case Op::NEW_PATH:
            REAL(cairo_new_path)(cr);
            break;
        case Op::RECTANGLE:
            REAL(cairo_rectangle)(cr, a[0], a[1], a[2], a[3]);
            break;
        case Op::MOVE_TO:
            REAL(cairo_move_to)(cr, a[0], a[1]);
            break;
        case Op::LINE_TO:
            REAL(cairo_line_to)(cr, a[0], a[1]);
            break;
        case Op::CLOSE_PATH:
            REAL(cairo_close_path)(cr);
            break;
        case Op::ARC:
            REAL(cairo_arc)(cr, a[0], a[1], a[2], a[3], a[4]);
            break;
        case Op::FILL:
            REAL(cairo_fill)(cr);
            break;
        case Op::STROKE:
            REAL(cairo_stroke)(cr);
            break;
        case Op::CLIP:
            REAL(cairo_clip)(cr);
            break;
        case Op::PAINT:
            REAL(cairo_paint)(cr);
            break;
        case Op::PAINT_WITH_ALPHA:
            REAL(cairo_paint_with_alpha)(cr, a[0]);
            break;
        case Op::MASK_SURFACE:
            REAL(cairo_mask_surface)(cr, surface(op), a[0], a[1]);
            break;
        case Op::PATTERN_FOR_SURFACE:
            // Stores the new pattern under the slot chosen while recording, where the following
            // set-matrix, set-filter and set-source ops look for it.
            made[op.madeSlot] = REAL(cairo_pattern_create_for_surface)(surface(op));
            break;
        case Op::PATTERN_MESH:
            made[op.madeSlot] = REAL(cairo_pattern_create_mesh)();
            break;
        case Op::PATTERN_SET_MATRIX:
            cairo_matrix_init(&m, a[0], a[1], a[2], a[3], a[4], a[5]);
            REAL(cairo_pattern_set_matrix)(pattern(op), &m);
            break;
        case Op::PATTERN_SET_EXTEND:
            REAL(cairo_pattern_set_extend)(pattern(op), static_cast<cairo_extend_t>(op.i));
            break;
        case Op::PATTERN_SET_FILTER:
            REAL(cairo_pattern_set_filter)(pattern(op), static_cast<cairo_filter_t>(op.i));
            break;
        case Op::PATTERN_DESTROY:
            // For a pattern made in this replay, this drops the reference held since its creation;
            // a context that still uses it as its source keeps its own.
            REAL(cairo_pattern_destroy)(pattern(op));
            break;
        case Op::MESH_BEGIN:
            REAL(cairo_mesh_pattern_begin_patch)(pattern(op));
            break;
        case Op::MESH_END:
            REAL(cairo_mesh_pattern_end_patch)(pattern(op));
            break;
        case Op::MESH_MOVE_TO:
            REAL(cairo_mesh_pattern_move_to)(pattern(op), a[0], a[1]);
            break;
        case Op::MESH_LINE_TO:
            REAL(cairo_mesh_pattern_line_to)(pattern(op), a[0], a[1]);
            break;
        case Op::MESH_CORNER:
            REAL(cairo_mesh_pattern_set_corner_color_rgba)
            (pattern(op), static_cast<unsigned>(op.i), a[0], a[1], a[2], a[3]);
            break;
        case Op::SURFACE_FOR_RECTANGLE:
            // The parent may itself be a sub-surface made earlier in this replay, so it is looked
            // up through its slot like any other argument.
            made[op.madeSlot] = REAL(cairo_surface_create_for_rectangle)(surface(op), a[0], a[1], a[2], a[3]);
            break;
        case Op::SURFACE_REFERENCE:
            // The returned pointer is the one passed in, so the slot table needs no update.
            REAL(cairo_surface_reference)(surface(op));
            break;
        case Op::SURFACE_DESTROY:
            REAL(cairo_surface_destroy)(surface(op));
            break;
        }
    }
}
