#include "site/GridProjection.h"

#include <proj.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// PROJ is loaded when the first projection is made, not with the program:
// the library and what it links (SQLite, libcurl, libtiff, TLS, Kerberos)
// are some forty shared libraries whose loading and relocation would cost
// every start of the window program about ten milliseconds, for a site
// window most starts never open. The functions are looked up by name in
// the library the build was configured with (QUISTRA_PROJ_SONAME).
#define QUISTRA_PROJ_FUNCTIONS(X)                                                                  \
    X(proj_context_create)                                                                         \
    X(proj_context_destroy)                                                                        \
    X(proj_context_set_enable_network)                                                             \
    X(proj_context_errno)                                                                          \
    X(proj_context_errno_string)                                                                   \
    X(proj_log_level)                                                                              \
    X(proj_create)                                                                                 \
    X(proj_create_crs_to_crs)                                                                      \
    X(proj_normalize_for_visualization)                                                            \
    X(proj_destroy)                                                                                \
    X(proj_get_type)                                                                               \
    X(proj_get_name)                                                                               \
    X(proj_crs_get_coordinate_system)                                                              \
    X(proj_cs_get_axis_count)                                                                      \
    X(proj_cs_get_axis_info)                                                                       \
    X(proj_trans)

struct ProjLibrary {
#define QUISTRA_PROJ_POINTER(name) decltype(&::name) name = nullptr;
    QUISTRA_PROJ_FUNCTIONS(QUISTRA_PROJ_POINTER)
#undef QUISTRA_PROJ_POINTER
    std::string Error; // why the library could not be loaded; empty when it was
};

template <typename Function> void LookUp(void* library, const char* name, Function& function) {
    void* symbol = dlsym(library, name);
    static_assert(sizeof(symbol) == sizeof(function));
    // POSIX guarantees a function's address survives the trip through void*.
    function = reinterpret_cast<Function>(reinterpret_cast<uintptr_t>(symbol));
}

ProjLibrary LoadProj() {
    ProjLibrary proj;
    // Kept for the rest of the process: projections may be made again.
    void* library = dlopen(QUISTRA_PROJ_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        proj.Error = std::string("PROJ cannot be loaded: ") + (why ? why : QUISTRA_PROJ_SONAME);
        return proj;
    }
#define QUISTRA_PROJ_LOOK_UP(name)                                                                 \
    LookUp(library, #name, proj.name);                                                             \
    if (proj.name == nullptr && proj.Error.empty())                                                \
        proj.Error = std::string("PROJ cannot be loaded: ") + QUISTRA_PROJ_SONAME + " lacks " #name;
    QUISTRA_PROJ_FUNCTIONS(QUISTRA_PROJ_LOOK_UP)
#undef QUISTRA_PROJ_LOOK_UP
    return proj;
}

// Loaded once, on first use, by whichever thread comes first.
const ProjLibrary& Proj() {
    static const ProjLibrary proj = LoadProj();
    return proj;
}

} // namespace

struct GridProjection::Handles {
    PJ_CONTEXT* Context = nullptr;
    PJ* Transform = nullptr;
    ~Handles() {
        if (Transform)
            Proj().proj_destroy(Transform);
        if (Context)
            Proj().proj_context_destroy(Context);
    }
};

int Pl2000ZoneCode(double longitudeDeg) {
    if (longitudeDeg < 16.5)
        return 2176; // zone 5, 15 E
    if (longitudeDeg < 19.5)
        return 2177; // zone 6, 18 E
    if (longitudeDeg < 22.5)
        return 2178; // zone 7, 21 E
    return 2179;     // zone 8, 24 E
}

std::string ResolveSiteCrs(const std::string& crs, const std::vector<double>& longitudesDeg) {
    if (crs.empty())
        return DefaultSiteCrs;
    if (crs != Pl2000Crs)
        return crs;
    // Without a position the site's zone is unknown; the middle zone of
    // the country serves, the plan has nothing to draw anyway.
    const double mean =
        longitudesDeg.empty()
            ? 19.0
            : std::accumulate(longitudesDeg.begin(), longitudesDeg.end(), 0.0) /
                  double(longitudesDeg.size());
    return "EPSG:" + std::to_string(Pl2000ZoneCode(mean));
}

namespace {

// PROJ's message for the context's latest error.
std::string ProjError(PJ_CONTEXT* context) {
    const ProjLibrary& proj = Proj();
    const int code = proj.proj_context_errno(context);
    const char* text = code ? proj.proj_context_errno_string(context, code) : nullptr;
    return text ? text : "unknown error";
}

// True when the CRS is a projected grid in metres.
bool IsMetricGrid(PJ_CONTEXT* context, PJ* crs) {
    const ProjLibrary& proj = Proj();
    if (proj.proj_get_type(crs) != PJ_TYPE_PROJECTED_CRS)
        return false;
    PJ* cs = proj.proj_crs_get_coordinate_system(context, crs);
    if (!cs)
        return false;
    bool metres = proj.proj_cs_get_axis_count(context, cs) >= 2;
    for (int axis = 0; metres && axis < 2; ++axis) {
        double toMetres = 0;
        metres = proj.proj_cs_get_axis_info(context, cs, axis, nullptr, nullptr, nullptr,
                                            &toMetres, nullptr, nullptr, nullptr) &&
                 std::fabs(toMetres - 1.0) < 1e-12;
    }
    proj.proj_destroy(cs);
    return metres;
}

} // namespace

std::unique_ptr<GridProjection> GridProjection::Create(const std::string& crs, Result& result) {
    const ProjLibrary& proj = Proj();
    if (!proj.Error.empty()) {
        result = Result::failure(proj.Error);
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    handles->Context = proj.proj_context_create();
    if (!handles->Context) {
        result = Result::failure("PROJ cannot start");
        return nullptr;
    }
    // No network grids: a site plan must not wait for a download. PROJ's
    // own messages stay off standard error: the caller says what failed.
    proj.proj_context_set_enable_network(handles->Context, 0);
    proj.proj_log_level(handles->Context, PJ_LOG_NONE);
    PJ* target = proj.proj_create(handles->Context, crs.c_str());
    if (!target) {
        result = Result::failure("unknown coordinate system '" + crs + "'");
        return nullptr;
    }
    const bool grid = IsMetricGrid(handles->Context, target);
    const char* projName = proj.proj_get_name(target);
    const std::string name = projName ? projName : crs;
    proj.proj_destroy(target);
    if (!grid) {
        result = Result::failure("'" + crs + "' is not a projected grid in metres");
        return nullptr;
    }
    PJ* raw = proj.proj_create_crs_to_crs(handles->Context, "EPSG:4326", crs.c_str(), nullptr);
    if (!raw) {
        result = Result::failure("no transformation from WGS84 to '" + crs +
                                 "': " + ProjError(handles->Context));
        return nullptr;
    }
    handles->Transform = proj.proj_normalize_for_visualization(handles->Context, raw);
    proj.proj_destroy(raw);
    if (!handles->Transform) {
        result = Result::failure("no transformation from WGS84 to '" + crs +
                                 "': " + ProjError(handles->Context));
        return nullptr;
    }
    result = Result::success();
    return std::unique_ptr<GridProjection>(new GridProjection(std::move(handles), crs, name));
}

GridProjection::GridProjection(std::unique_ptr<Handles> handles, std::string crs, std::string name)
    : handles_(std::move(handles)), crs_(std::move(crs)), name_(std::move(name)) {}

GridProjection::~GridProjection() = default;

std::optional<GridPoint> GridProjection::Project(double latitudeDeg, double longitudeDeg) const {
    if (!(std::fabs(latitudeDeg) <= 90) || !(std::fabs(longitudeDeg) <= 180))
        return std::nullopt;
    // Normalised for visualisation: longitude first in, easting first out.
    PJ_COORD in{};
    in.v[0] = longitudeDeg;
    in.v[1] = latitudeDeg;
    const PJ_COORD out = Proj().proj_trans(handles_->Transform, PJ_FWD, in);
    if (!std::isfinite(out.xy.x) || !std::isfinite(out.xy.y) || out.xy.x == HUGE_VAL)
        return std::nullopt;
    return GridPoint{out.xy.x, out.xy.y};
}
