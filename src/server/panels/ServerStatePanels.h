// The two panels with which the server stops the game at its start. The button of each ends the program.
#pragma once

#include "data/records/MainModel.h"
#include "foundation/Prelude.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

class ForceUpdatePresenter : public Component {
public:
    // Set by the template.
    Ref<Label> title;
    Ref<Label> contents;
    Ref<Button> goApps;
    Ref<Label> goAppsText;
    /// The store page; anything but an http or https address opens nothing.
    std::string url;

    /// An empty message or link leaves the panel's own.
    void SetData(const MainModel::UpdateData& updateData);

private:
    void OnCreate() override;
    void OnActivate() override;
};

class ServerCheckPresenter : public Component {
public:
    // Set by the template.
    Ref<Label> title;
    Ref<Label> contents;
    Ref<Button> exit;
    Ref<Label> exitText;

    /// An empty message leaves the panel's own.
    void SetData(const std::string& message);

private:
    void OnCreate() override;
    void OnActivate() override;
};

} // namespace Tessaro::Ui
