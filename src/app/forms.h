#pragma once
// The program's windows. The main window lives for the whole program; every
// other window exists at most once, is created when first used and is gone as
// soon as it is closed: its IfExists function returns nullptr right after the
// close, even before deferred deletion, and its close handler has run nested
// inside the close.

namespace kes {

class FrmMain;
class FrmHelp;
class FrmMag;
class FrmCorrel;

// The main window; nullptr before it is made and after it is destroyed.
FrmMain* MainForm();
namespace detail {
void SetMainForm(FrmMain* form);  // by FrmMain's constructor and destructor
}

FrmHelp* HelpFormIfExists();
FrmHelp* ShowHelpForm();  // created if needed, shown without an owner, raised
void CloseHelpForm();

FrmMag* MagFormIfExists();
FrmMag* MagForm();  // created hidden if needed
void CloseMagForm();

FrmCorrel* CorrelFormIfExists();
FrmCorrel* ShowCorrelForm();
void CloseCorrelForm();

}  // namespace kes
