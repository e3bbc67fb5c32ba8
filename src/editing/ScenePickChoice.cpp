/*
 * Sets up the scene dialog's choice by building the filtered list and finding the key's entry in
 * it.
 */
#include "editing/ScenePickChoice.h"

// m_selection is computed from m_scenes, so it must stay declared after it.
CScenePickChoice::CScenePickChoice(const CString& key, bool panoramasOnly, const CTourProject& project)
    : m_key(key),
      m_scenes(project, panoramasOnly ? ESceneFilter::kPanoramas : ESceneFilter::kAll),
      m_selection(m_scenes.InitialSelection(key))
{
}
