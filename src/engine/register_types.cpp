/*
 * Tells the given registry which engine types exist, in one pass of Add calls grouped by area,
 * from project settings and rendering to splines and physics. It keeps no state of its own. The
 * types are template arguments, so one that is renamed or removed stops the build here.
 */
#include "engine/register_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/spine_lean.h"
#include "engine/audio/music_source.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/project.h"
#include "engine/describe/registry.h"
#include "engine/host/host.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/contact_matrix.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_mesh.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterTypes(Registry& registry) {
    registry.Add<ProjectSettings, Palette, DeviceSettings>();
    // Renderer and FlatRenderer are not listed: both leave WorldBounds pure virtual, so no object
    // can be made of them. RenderSettings is not listed either; content reaches it as the
    // `settings` field of Atmosphere.
    registry.Add<Mesh, Material, MeshRenderer, SpriteRenderer, WorldText, Atmosphere>();
    registry.Add<TweenPlayer, Animator, AnimatorGraph, AnimationClip, SpineLean, ParticleSystem>();
    registry.Add<Camera, VirtualCamera, CameraRig, NeverCleared>();
    registry.Add<Canvas, CanvasGroup, Box, Layout, Image, Text, ShineSweep, Button, Toggle, Dropdown>();
    registry.Add<Tune, MusicSource>();
    registry.Add<Spline, SplineFollower, SplineMesh>();
    registry
        .Add<BoxCollider, SphereCollider, CapsuleCollider, RoadCollider, Body, CharacterController, ContactMatrix>();
}

}  // namespace engine
