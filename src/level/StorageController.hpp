#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/DialogAbs.hpp"
#include "platform/NodeRef.hpp"

/// The storage panel "PanelStorage": what the player holds, materials or products, in the order
/// each kind first appeared in the play; used-up kinds stay listed with a grey icon and 0.
class StorageController final : public DialogAbs {
public:
    static constexpr int kCells = 16;

    /// Records a material slot (material number - 1) as seen, in first-seen order.
    static void CheckNewMaterial(int idMaterial);
    /// The same for a product slot (product number - 7).
    static void CheckNewProduct(int idProduct);
    /// Empties both first-seen lists (a new play).
    static void ResetMemory();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void Material_Click();
    void Product_Click();
    void Close_Click();
    void DeActive();
    /// The cells shown, in order, as "slot:count" (for tests and scripts).
    std::vector<std::string> Shown() const;

    std::string state = "material";
    int count = 0;
    float countTime = 0;

private:
    template <size_t kN>
    void Redraw(std::array<int, kN>& memory, const std::array<int, kN>& counts, const char* folder, const char* negativeWhat,
                const char* negativeOne);
    void ShowCell(int cell, const std::string& icon, int shown);
    // The line that says the shown tab holds nothing yet.
    void ShowEmptyNote(const char* textKey);

    platform::NodeRef btnMar_;
    platform::NodeRef btnPro_;
    platform::NodeRef scrollView_;
    platform::NodeRef emptyNote_;
    std::array<platform::NodeRef, kCells> items_;
    std::vector<std::string> shown_;
    // A side panel: the level controller decides what the back key and a resume do to it.
    bool TakesBackKey() const override { return false; }
    bool CancelsOnResume() const override { return false; }
    bool IsModal() const override { return false; }
    void PlayOpening() override;
    void PlayClosing() override;
};
