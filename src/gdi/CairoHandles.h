/*
 * Ties cairo, pango and GLib objects to std::unique_ptr, each with the release function its
 * library asks for.
 */
#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

// Owning handles of the cairo and pango objects the drawing layer uses; each
// releases its reference when it goes out of scope.
struct CairoSurfaceDeleter {
    // Gives up one reference only; the surface lives on while another holder, such as a copied
    // CBitmap, still has its own.
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct CairoFontOptionsDeleter {
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};
struct PangoFontDescriptionDeleter {
    // Font descriptions are not reference counted: this frees the object outright, so the handle
    // may only take a description the caller owns.
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct PangoFontMetricsDeleter {
    void operator()(PangoFontMetrics* m) const { pango_font_metrics_unref(m); }
};
struct PangoAttrListDeleter {
    void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};
struct GObjectDeleter {
    // One deleter serves contexts, fonts and layouts, since all are GObjects. unique_ptr skips it
    // for null, which g_object_unref does not accept.
    void operator()(gpointer o) const { g_object_unref(o); }
};

using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using CairoFontOptionsPtr = std::unique_ptr<cairo_font_options_t, CairoFontOptionsDeleter>;
using PangoFontDescriptionPtr = std::unique_ptr<PangoFontDescription, PangoFontDescriptionDeleter>;
using PangoFontMetricsPtr = std::unique_ptr<PangoFontMetrics, PangoFontMetricsDeleter>;
using PangoAttrListPtr = std::unique_ptr<PangoAttrList, PangoAttrListDeleter>;
using PangoContextPtr = std::unique_ptr<PangoContext, GObjectDeleter>;
using PangoFontPtr = std::unique_ptr<PangoFont, GObjectDeleter>;
using PangoLayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;
