#pragma once

// What the tests of the file commands and the wizard share: the English
// library as the resource module (loaded once per test program, as the
// other tests of the suite expect it to stay) and a scripted presenter for
// the life of the object, and the boxes it saw.
#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"

#include <string>

class CEnglishBoxes {
public:
    CEnglishBoxes()
    {
        static const bool loaded = [] {
            SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
            return true;
        }();
        (void)loaded;
    }
    CEnglishBoxes(const CEnglishBoxes&) = delete;
    CEnglishBoxes& operator=(const CEnglishBoxes&) = delete;

    // The captions of the boxes shown so far, in order.
    std::vector<CString> Captions() const
    {
        std::vector<CString> captions;
        for (const CMessageBoxRecord& box : presenter.Boxes())
            captions.push_back(box.caption);
        return captions;
    }
    // The text of box `index`; empty when there is none.
    CString Text(size_t index) const
    {
        const auto boxes = presenter.Boxes();
        return index < boxes.size() ? boxes[index].text : CString();
    }

    CScriptedMessageBoxPresenter presenter;

private:
    CScopedMessageBoxPresenter m_scope{presenter};
};
