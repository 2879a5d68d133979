#pragma once

#include "model/model.h"
#include "model/shell.h"
#include "model/status.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace bandscope {

/// The three logs and their colour strip, under the menus that lead to every other window.
class frmMain : public Form, private Shell, private Feedback {
public:
    frmMain();

    void Form_Load();
    void followModel() override;

private:
    void redraw() override;
    void redrawPreview() override;
    void setupData() override;
    void showMainWindow() override;
    std::string caption() const override { return windowTitle().toStdString(); }
    void setCaption(const std::string& caption) override { setWindowTitle(toQt(caption)); }
    void showCount(CountBox box, const std::string& text) override;
    void run(MainCommand command) override;

    void showStatus(const std::string& text) override;
    void showNotice(const std::string& text, Icon icon) override;
    void yield(Input input) override;

    void closeRequested() override;
    bool mayQuit() const;
    void Form_Unload();
    void Form_Resize();
    void Command1_Click();
    void mnuFilePrint_Click();
    void mnuConStatus_Click();
    void drawPictures();
    void redrawAfterResize();

    /// Cleared by Esc.
    bool keepDrawing = false;
    /// A redraw gives way to any that begins while it yields.
    unsigned redrawsBegun = 0;
    bool isDrawing = false;
    /// A redraw was asked for while the window was hidden.
    bool redrawIsOwed = false;

    PerColumn<Picture*> columnPictures;
    Picture* picMain;
    TextBox* Text1;
    TextBox* Text2;
    TextBox* Text3;
    QTimer Timer1;
    QTimer resizeTimer;
};

/// Creates the main window, which starts everything else.
void startBandscope();

} // namespace bandscope
