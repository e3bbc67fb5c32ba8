#pragma once

// Answers the system's colour chooser from inside its modal loop. The
// chooser is GTK's own colour selection dialog, run by GTK's loop, so the wx
// helpers that find a modal dialog do not see it; its functions are looked
// up in the running process, so that the test needs no GTK headers.
#include "base/Color.h"

#include <dlfcn.h>

#include <wx/timer.h>

namespace guitest {

class ColourChooserAnswer {
public:
    // Chooses `colour` and presses OK in the next chooser that shows.
    explicit ColourChooserAnswer(COLORREF colour) : m_colour(colour)
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
        m_timer.Start(20);
    }
    bool Done() const { return m_done; }

private:
    struct Rgba {
        double red, green, blue, alpha;
    };
    struct List {
        void* data;
        List* next;
        List* prev;
    };

    template <class Function>
    static Function Find(const char* name)
    {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }

    void Poll()
    {
        auto toplevels = Find<List* (*)()>("gtk_window_list_toplevels");
        auto chooserType = Find<unsigned long (*)()>("gtk_color_selection_dialog_get_type");
        auto selection = Find<void* (*)(void*)>("gtk_color_selection_dialog_get_color_selection");
        auto isA = Find<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
        auto visible = Find<int (*)(void*)>("gtk_widget_get_visible");
        auto setRgba = Find<void (*)(void*, const Rgba*)>("gtk_color_selection_set_current_rgba");
        auto respond = Find<void (*)(void*, int)>("gtk_dialog_response");
        auto freeList = Find<void (*)(List*)>("g_list_free");
        if (m_done || !toplevels || !chooserType || !selection || !isA || !visible || !setRgba || !respond ||
            !freeList) {
            return;
        }
        List* windows = toplevels();
        for (List* item = windows; item; item = item->next) {
            if (isA(item->data, chooserType()) && visible(item->data)) {
                m_done = true;
                m_timer.Stop();
                const Rgba rgba{GetRValue(m_colour) / 255.0, GetGValue(m_colour) / 255.0, GetBValue(m_colour) / 255.0,
                                1.0};
                setRgba(selection(item->data), &rgba);
                constexpr int kResponseOk = -5; // GTK_RESPONSE_OK
                respond(item->data, kResponseOk);
                break;
            }
        }
        freeList(windows);
    }

    COLORREF m_colour;
    wxTimer m_timer;
    bool m_done = false;
};

} // namespace guitest
