/*
 * Turns a count of finished steps into the fraction a CEGUI progress bar shows, and reads that
 * fraction back.
 */
#include "gui/LoadingScreenWindow.h"

#include <CEGUI/CEGUI.h>

namespace {
CEGUI::ProgressBar* progressBar(const WindowManager& window) {
    return dynamic_cast<CEGUI::ProgressBar*>(window.findChild(LoadingScreenWindow::ChildPaths::ProgressBar));
}
} // namespace

void LoadingScreenWindow::setProgress(int done, int total) {
    if (CEGUI::ProgressBar* bar = progressBar(*this)) {
        bar->setStepSize(total > 0 ? 1.f / float(total) : 1.f);
        // Zero steps count as finished rather than dividing by zero; 3 of 12 gives 0.25.
        bar->setProgress(total > 0 ? float(done) / float(total) : 1.f);
    }
}

float LoadingScreenWindow::getProgress() const {
    const CEGUI::ProgressBar* bar = progressBar(*this);
    return bar ? bar->getProgress() : 0.f;
}
