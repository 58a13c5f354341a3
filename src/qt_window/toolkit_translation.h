// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace tintwright {

// Puts the toolkit's own texts (its colour and file dialogs, the text
// fields' menus) into the system's language, as the system's own dialogs
// are: the toolkit's translation for the languages of the default locale,
// from where the toolkit keeps its translations. The
// window's own texts and the English prompts and messages are no
// toolkit texts and stay as they are. False when there is no translation.
bool LoadToolkitTranslation(QCoreApplication& application);

}  // namespace tintwright
