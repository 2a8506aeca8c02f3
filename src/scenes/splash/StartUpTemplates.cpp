/*
 * Builds the objects that start-up places and the two panels that block the game for an update or
 * for maintenance. Each builder fills the root it is given: it adds the component that does the
 * work and, where there is something to see, builds the view and binds its nodes to that
 * component's fields. The pool builder ties in the spinner, which is offered there as a template.
 */
#include "scenes/splash/StartUpTemplates.h"

#include "art/mesh/Solids.h"
#include "art/ui/Kit.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Pool.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/account/ServiceScreens.h"
#include "scenes/common/MessagePopups.h"
#include "server/LogForwarder.h"
#include "server/panels/NetworkLoadingPresenter.h"
#include "server/panels/ServerStatePanels.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

/// While a service's own screen asks the player, such as the chooser of a social sign-in that the game waits on, the
/// wheel would show through that screen's dimmer: it goes on turning out of sight.
class ClearOfServiceScreens : public Component {
    // Switches the children and leaves its own node active, so that the check goes on running and
    // can bring them back.
    void OnLateFrame() override {
        const bool shown = !IsServiceScreenShown();
        for (Node* part : GetNode().Children())
            part->SetActive(shown);
    }
};

void BuildSpinner(Node& root) {
    constexpr int FrameCount = 8;
    auto& spinner = root.Add<Ui::NetworkLoadingPresenter>();
    // Has to run before the canvas is made, which takes the first of these frames as the wheel's
    // opening picture.
    for (int frame = 0; frame < FrameCount; ++frame)
        spinner.loadingImage.push_back(Use<Resources>().RequireSprite(Format("Sprites/spinner/{0}", frame)));
    CanvasOf(Order::Spinner, {Dimmer(0.35f), Picture(spinner.loadingImage.front()).Named("Wheel").Bind(spinner.image)})
        .BuildOn(root);
    root.Add<ClearOfServiceScreens>();
}

// The title and the button's text are left empty. Callers bind them to their presenter, reaching
// the title by the name "Title".
View Notice(const std::string& icon, Color color, View message, View button) {
    return Popup({}, {
                         Disc(color, 150).Holding({Icon(icon, 84, Palette::Ink)}),
                         Column({std::move(message)}).Pad(0, 20),
                         std::move(button),
                     });
}

} // namespace

void BuildAudioPlayer(Node& root) {
    auto& player = root.Add<BikeAudioPlayer>();
    player._challengeBgm = {"CHALLENGE_HUMMINGBIRD", "CHALLENGE_ZEPHYROS", "CHALLENGE_GHOST"};
    player._enablePedalSound = true;
}

void BuildLogForwarder(Node& root) {
    root.Add<Scripts::Utils::LogForwarder>();
}

void BuildUiPool(Node& root) {
    // Takes the name from BasicPopupComponent, so that the pool and the code that uses this
    // constant agree on it.
    root.SetName(std::string(BasicPopupComponent::PoolName));
    // The pool has to outlive the scene in which start-up makes it.
    root.KeepAcrossScenes();
    Pool& pool = root.Add<Pool>();
    Use<Pools>().Register(pool);
    // The pop-up's template must be registered by now, while the spinner's is made on the spot.
    pool.Offer(Use<Templates>().Require(BasicPopupPath));
    pool.Offer(Template("NetworkLoading", BuildSpinner));
}

void BuildShaderVariants(Node& root) {
    const MeshPtr mesh = Box(Vec3(1)).ToMesh();
    const TexturePtr texture = Use<Resources>().RequireSprite("Kit/glow").texture;
    // Each of the four materials is drawn plain, bound to bones and textured, which makes 12
    // renderers. The loop holds a copy of the material and sets the texture last, so the first two
    // renderers are added without it.
    for (Material material : {Material(), Material::Inked(), Material::Glow(), Material::Translucent()}) {
        root.Add<MeshRenderer>(mesh, material);
        root.Add<MeshRenderer>(mesh, material).BindBones({root});
        material.texture = texture;
        root.Add<MeshRenderer>(mesh, material);
    }
}

void BuildForceUpdatePanel(Node& root) {
    auto& panel = root.Add<Ui::ForceUpdatePresenter>();
    // The store's link comes from the application's settings; the presenter gets it along with the
    // button that is to use it.
    panel.url = Use<Application>().Settings.storeLink;
    root.Add<Canvas>(Order::Messages);
    // One button fills two fields: goApps takes the button and goAppsText its label.
    Notice("download", Palette::Cool, Paragraph().Named("Message").Bind(panel.contents),
           MainButton({}).Named("Update").Bind(panel.goApps).Bind(panel.goAppsText))
        .Bind(panel.title, "Title")
        .BuildOn(root);
}

void BuildServerCheckPanel(Node& root) {
    // Added before the view, because the view binds its parts straight into this presenter's
    // fields.
    auto& panel = root.Add<Ui::ServerCheckPresenter>();
    root.Add<Canvas>(Order::Messages);
    Notice("cone", Palette::Gold, Paragraph().Named("Message").Bind(panel.contents),
           MainButton({}).Named("Exit").Bind(panel.exit).Bind(panel.exitText))
        .Bind(panel.title, "Title")
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
