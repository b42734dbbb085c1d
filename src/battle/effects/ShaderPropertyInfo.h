#pragma once

#include "engine/Prelude.h"
#include "engine/world/MeshRenderer.h"

/// Flashes and dissolves the meshes on and below its object. Nothing starts during power saving.
class ShaderPropertyInfo final : public Component {
public:
    /// Moves one property of some materials from a value to another.
    template <class T>
    class PropertyChange {
    public:
        using Render = void (*)(Material& material, T value);
        using Blend = T (*)(T from, T to, float progress);

        /// Takes on those of the renderers' materials that have the property.
        void Set(std::string_view property, std::span<const Ref<MeshRenderer>> renderers, Render write) {
            render = write;
            for (const Ref<MeshRenderer>& renderer : renderers)
                if (renderer->GetMaterial()->HasProperty(property))
                    materials.push_back(renderer->GetMaterial());
        }
        /// Ends any change, at `value`.
        void Init(T value) {
            change = false;
            Write(value);
        }
        void Start(float time, T value0, T value1) {
            duration = time;
            elapsedTime = 0;
            change = true;
            startValue = value0;
            endValue = value1;
        }
        void Update(float deltaTime, Blend update) {
            if (!change)
                return;
            elapsedTime += deltaTime;
            change = elapsedTime < duration;
            Write(update(startValue, endValue, change ? elapsedTime / duration : 1));
        }
        void Destroy() { materials.clear(); }
        bool IsChanging() const { return change; }

    private:
        void Write(T value) const {
            for (const Shared<Material>& material : materials)
                render(*material, value);
        }

        bool change = false;
        float duration = 0;
        float elapsedTime = 0;
        std::vector<Shared<Material>> materials;
        T startValue{};
        T endValue{};
        Render render = nullptr;
    };

    /// Whole and unlit, at once.
    void Init();
    void StartBurnCutOff();
    void StartHitChangeColor();
    /// Brightens to white when hiding, and fades from it when showing.
    void StartHideWithShine(bool hide);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    PropertyChange<float> burnCutOff;
    PropertyChange<Color> emissiveColor;

    REFLECT(ShaderPropertyInfo, Component);
};
