#pragma once

#include "props/PropValue.h"

#include <vector>

// A choice from a list of texts; its text is the current choice.
class CPropChoiceValue : public CPropValue {
public:
    explicit CPropChoiceValue(const CString& current) : m_current(current) {}
    // The two texts become the first two choices.
    CPropChoiceValue(const CString& current, const CString& first, const CString& second);

    void SetText(const CString& text) override { m_current = text; }
    CString GetText() const override { return m_current; }
    // Empties the list, adds every choice in order and selects the current
    // text.
    void FillChoices(CChoiceListControl& list) const override;

    void SetCurrent(const CString& text) { m_current = text; }
    void AddChoice(const CString& text) { m_choices.push_back(text); }
    const std::vector<CString>& GetChoices() const { return m_choices; }

private:
    CString m_current;
    std::vector<CString> m_choices;
};
