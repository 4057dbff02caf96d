/*
 * Draws the localisation table in ImGui's immediate mode; the files, tags, filter and flags live
 * in the helper, not here. A pass runs the header first and the table only if the header returned
 * true. Operations that change the set of files or rows end the pass early, because the loops
 * would otherwise go on over tables that have just changed. An edit sets guiChanged, the end of
 * the table pass turns that into assetHaveChanges, and the next header shows it by colouring SAVE.
 */
#include "LocHelperView.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace doorsworth {
namespace {

const ImVec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const ImVec4 YELLOW{0.85f, 0.75f, 0.1f, 1.0f};
const ImVec4 RED{0.75f, 0.15f, 0.15f, 1.0f};
const ImVec4 GREEN{0.2f, 0.6f, 0.25f, 1.0f};
// Tint of empty tags and texts.
const ImVec4 MISSING_FIELD_COLOR{1.0f, 0.92f, 0.5f, 1.0f};
const ImVec4 DARK_TEXT{0.1f, 0.1f, 0.1f, 1.0f};

// Picks a readable label colour from the sum of the tint's channels: WHITE sums to 3.0 and gets
// dark text, while YELLOW sums to 1.7 and gets white. Hovering darkens the tint by a tenth. The
// three pushed colours must match the count popped below.
bool TintedButton(const char* label, const ImVec4& tint, ImVec2 size = {0, 0}) {
    const bool light = tint.x + tint.y + tint.z > 2.0f;
    ImGui::PushStyleColor(ImGuiCol_Button, tint);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered,
                          ImVec4(tint.x * 0.9f, tint.y * 0.9f, tint.z * 0.9f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, light ? DARK_TEXT : WHITE);
    const bool clicked = ImGui::Button(label, size);
    ImGui::PopStyleColor(3);
    return clicked;
}

void CentredText(const char* text) {
    const float width = ImGui::CalcTextSize(text).x;
    // Clamped at zero, so a text wider than the window starts at its left edge. With a content
    // edge at 400 and a text 100 wide, it starts at 150.
    ImGui::SetCursorPosX(std::max(0.0f, (ImGui::GetWindowContentRegionMax().x - width) * 0.5f));
    ImGui::TextUnformatted(text);
}

// A label centred in a box of the given width, as a button so that it can be clicked.
bool CentredTitle(const char* text, float width, bool dim) {
    // A transparent fill makes the button look like plain text until the mouse is over it.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    if (dim) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
    }
    const bool clicked = ImGui::Button(text, ImVec2(width, 0));
    // The count has to follow the optional push above, or ImGui's colour stack goes out of
    // balance.
    ImGui::PopStyleColor(dim ? 2 : 1);
    return clicked;
}

// Tab completes the filter with the first tag that contains what was typed.
int CompleteFilter(ImGuiInputTextCallbackData* data) {
    // UserData is the AutoComplete that DrawHeader passes along with this callback.
    const auto* complete = static_cast<const AutoComplete*>(data->UserData);
    const auto suggestions =
        complete->GetSuggestions(std::string(data->Buf, data->BufTextLen), false);
    if (!suggestions.empty()) {
        // While the field is active ImGui works on its own buffer, so the replacement goes through
        // the callback's own calls. Without a match the typed text stays.
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, suggestions.front().c_str());
    }
    return 0;
}

} // namespace

LocHelperView::LocHelperView(LocHelper& helper) : helper(helper) {
    // A null name makes ImGui take the focus from every window. The lambda captures nothing, so
    // the helper can keep it without depending on this view.
    helper.loseFocus = [] { ImGui::SetWindowFocus(nullptr); };
}

// Shares what the remove button, the tags column and the padding leave of the display width
// equally between the files. If 1200 pixels remain for 4 files and the spacing is 8, each column
// gets 1200 / 4 - 8 = 292. Hidden files still count, so hiding one does not widen the others. The
// count is at least one to avoid dividing by zero, and below 40 pixels a column shrinks no
// further, so many files can make the table wider than the window.
float LocHelperView::GetLocColumnWidth() const {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float screen = ImGui::GetIO().DisplaySize.x;
    const float box = style.WindowPadding.x * 2.0f * 1.5f;
    const float removeButton = style.ItemSpacing.x + LocHelper::REMOVE_ENTRY_BUTTON_WIDTH;
    const float tagsColumn = style.ItemSpacing.x + LocHelper::TAGS_COLUMN_WIDTH;
    const float files = static_cast<float>(std::max<std::size_t>(1, helper.locFiles.size()));
    return std::max(40.0f,
                    (screen - box - removeButton - tagsColumn) / files - style.ItemSpacing.x);
}

// Every early return pops the wrap position first, because ImGui's stacks must be balanced when
// the frame ends.
bool LocHelperView::DrawHeader() {
    ImGui::PushTextWrapPos(0.0f);
    if (TintedButton("SAVE", helper.assetHaveChanges ? YELLOW : WHITE, ImVec2(50, 0))) {
        helper.SaveAsset(true);
        ImGui::PopTextWrapPos();
        return false;
    }
    // Adding, trimming and filtering are offered only while there is a default file.
    if (LocFile* defaultFile = helper.DefaultFile(); defaultFile != nullptr) {
        // While an entry still carries the placeholder tag, the button is red and its click is
        // ignored, so that entry must be renamed before another can be added.
        const bool pendingNewEntry =
            defaultFile->Data.Contains(std::string(LocHelper::NEW_ENTRY_TAG));
        ImGui::SameLine();
        if (TintedButton("Add Entry", pendingNewEntry ? RED : GREEN) && !pendingNewEntry) {
            helper.CreateNewLine();
            ImGui::PopTextWrapPos();
            return false;
        }
        ImGui::SameLine();
        if (ImGui::Button("Trim", ImVec2(50, 0))) {
            helper.TrimLoc();
            ImGui::PopTextWrapPos();
            return false;
        }
        ImGui::SameLine(0.0f, 50.0f);
        ImGui::TextUnformatted("Filter: ");
        ImGui::SameLine();
        ImGui::SetNextItemWidth(150);
        // The input field calls CompleteFilter from inside InputTextWithHint, so this local
        // outlives every use of its pointer. The const_cast only satisfies the void pointer
        // parameter; the callback casts back to const.
        const AutoComplete complete(helper.tags);
        ImGui::InputTextWithHint("##filter", "tag or text", &helper.filterEntry,
                                 ImGuiInputTextFlags_CallbackCompletion, CompleteFilter,
                                 const_cast<AutoComplete*>(&complete));
        // While the field is being typed in, up to eight matching tags are listed below the mouse;
        // Tab takes the first of them.
        if (ImGui::IsItemActive() && !helper.filterEntry.empty()) {
            const auto suggestions = complete.GetSuggestions(helper.filterEntry, false);
            if (!suggestions.empty()) {
                ImGui::BeginTooltip();
                for (std::size_t i = 0; i < suggestions.size() && i < 8; ++i) {
                    ImGui::TextUnformatted(suggestions[i].c_str());
                }
                ImGui::TextDisabled("Tab completes");
                ImGui::EndTooltip();
            }
        }
        ImGui::SameLine(0.0f, 2.0f);
        ImGui::BeginDisabled(helper.filterEntry.empty());
        if (ImGui::Button("x##clearfilter")) {
            helper.filterEntry.clear();
        }
        ImGui::EndDisabled();
    }
    ImGui::SameLine(0.0f, 30.0f);
    ImGui::Text("Line Height: %d", helper.lineMultiplier);
    ImGui::SameLine();
    if (ImGui::Button("<", ImVec2(25, 0))) {
        helper.LowerLineHeight();
    }
    ImGui::SameLine();
    if (ImGui::Button(">", ImVec2(25, 0))) {
        helper.RaiseLineHeight();
    }

    // Flexible space: the new-file controls sit at the right end of the row.
    const float creationWidth = helper.drawFileCreation ? 300.0f : 130.0f;
    // With the content edge at 1592 and only the button showing, the controls start at 1592 - 130
    // = 1462.
    ImGui::SameLine(
        std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - creationWidth));
    if (helper.drawFileCreation) {
        // False means that the row has just been closed, by creating a file or by cancelling, so
        // the pass ends here.
        if (!DrawFileCreation()) {
            ImGui::PopTextWrapPos();
            return false;
        }
    } else if (ImGui::Button("Create new file")) {
        helper.drawFileCreation = true;
        ImGui::PopTextWrapPos();
        return false;
    }
    ImGui::PopTextWrapPos();

    ImGui::Dummy(ImVec2(0, 5));
    DrawColumnTitles();
    // Starts the pass from the stored state. Otherwise an edit flag left from an earlier pass
    // would set assetHaveChanges again after it had been cleared.
    helper.guiChanged = helper.assetHaveChanges;
    return true;
}

void LocHelperView::DrawColumnTitles() {
    const ImGuiStyle& style = ImGui::GetStyle();
    // Leaves a gap as wide as the remove buttons that begin each row.
    ImGui::Dummy(ImVec2(LocHelper::REMOVE_ENTRY_BUTTON_WIDTH, 0));
    ImGui::SameLine();
    CentredTitle("Tags", LocHelper::TAGS_COLUMN_WIDTH, false);
    const float width = GetLocColumnWidth();
    for (std::size_t i = 0; i < helper.locFiles.size(); ++i) {
        LocFile& file = helper.locFiles[i];
        ImGui::SameLine(0.0f, style.ItemSpacing.x);
        // ImGui derives a widget's identity from its label, and several files without a suffix
        // would share the label "?". The index keeps them apart.
        ImGui::PushID(static_cast<int>(i));
        // Clicking a title hides or shows that language's texts.
        if (CentredTitle(file.LanguageSuffix.empty() ? "?" : file.LanguageSuffix.c_str(), width,
                         !file.IsVisible)) {
            file.ToggleVisibility();
        }
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("%s\nclick to %s this column", file.FilePath().string().c_str(),
                              file.IsVisible ? "hide" : "show");
        }
        ImGui::PopID();
    }
}

// Returns true while the row stays open. Creating and cancelling both close it, forget the typed
// suffix and return false.
bool LocHelperView::DrawFileCreation() {
    ImGui::TextUnformatted("LanguageSuffix: ");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(60);
    // The buffer starts zeroed and has one byte more than strncpy may fill, so it stays terminated
    // even at the longest suffix. Its size also limits what can be typed.
    std::array<char, LocHelper::MAX_SUFFIX_LENGTH + 1> buffer{};
    std::strncpy(buffer.data(), helper.newFilename.c_str(), LocHelper::MAX_SUFFIX_LENGTH);
    if (ImGui::InputText("##suffix", buffer.data(), buffer.size(),
                         ImGuiInputTextFlags_CharsUppercase)) {
        helper.newFilename = LocHelper::NormaliseSuffix(buffer.data());
    }
    ImGui::SameLine();
    // Checked after the field is drawn, so the verdict covers what was typed in this very pass. A
    // red button ignores its click.
    const bool acceptable = helper.CheckFileName();
    if (TintedButton("Create", acceptable ? GREEN : RED) && acceptable) {
        helper.CreateNewFile(helper.newFilename);
        helper.drawFileCreation = false;
        helper.newFilename.clear();
        return false;
    }
    ImGui::SameLine();
    if (TintedButton("X##closecreation", RED)) {
        helper.drawFileCreation = false;
        helper.newFilename.clear();
        return false;
    }
    return true;
}

// Returns false after a file was created or a row was removed or renamed. Even then it runs to the
// end, since every BeginChild needs its EndChild.
bool LocHelperView::DrawEditor() {
    ImGui::BeginChild("LocTable", ImVec2(0, 0), true);
    bool keepGoing = true;

    if (!helper.HasDefaultFile()) {
        ImGui::Dummy(ImVec2(0, 70));
        CentredText("No Default Loc File was Found !");
        const char* create = "Create Default Loc File";
        ImGui::SetCursorPosX(std::max(
            0.0f,
            (ImGui::GetWindowContentRegionMax().x - ImGui::CalcTextSize(create).x) * 0.5f - 8.0f));
        if (ImGui::Button(create)) {
            helper.CreateNewFile(std::string(LocHelper::DEFAULT_LOCFILE));
            keepGoing = false;
        }
        const float noteWidth = 250.0f;
        // The wrap position is measured from the window's left edge like the cursor, so both are
        // derived from the same value: with a content edge at 1000, the note runs from 375 to 625.
        const float left =
            std::max(0.0f, (ImGui::GetWindowContentRegionMax().x - noteWidth) * 0.5f);
        ImGui::SetCursorPosX(left);
        ImGui::PushTextWrapPos(left + noteWidth);
        ImGui::TextUnformatted(
            "Note: Creating a new default loc file will override all existing tag in other loc "
            "files. If you have any other loc files existing, please consider creating an 'EN' loc "
            "file manually from the folder and add all existing tags manually");
        ImGui::PopTextWrapPos();
    } else if (helper.locFiles.empty()) {
        ImGui::TextUnformatted("No Asset Selectioned");
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip(
                "You must select an asset in the header before being able to modify the file");
        }
    } else {
        const float rowHeight =
            static_cast<float>(helper.lineMultiplier * LocHelper::ENTRY_BOX_HEIGHT);
        const float columnWidth = GetLocColumnWidth();
        // The loop walks a copy, so the references to its tags stay valid while RemoveEntry,
        // SetText and RenameTag work on the helper's own tables.
        const std::vector<std::string> rows = helper.tags;
        for (std::size_t row = 0; row < rows.size() && keepGoing; ++row) {
            const std::string& tag = rows[row];
            // Filtered rows are skipped without renumbering. The row number therefore stays the
            // position in the full tag list, which RenameTag below is given, and a row's widget
            // identity does not shift as the filter changes.
            if (!helper.CheckSearchFilter(tag)) {
                continue;
            }
            ImGui::PushID(static_cast<int>(row));
            if (TintedButton("X", RED, ImVec2(LocHelper::REMOVE_ENTRY_BUTTON_WIDTH, rowHeight))) {
                helper.RemoveEntry(tag);
                // The break skips the pop at the end of the row, so it is done here.
                ImGui::PopID();
                keepGoing = false;
                break;
            }

            ImGui::SameLine();
            // Typing goes into a copy. The text columns still look up the old tag for the rest of
            // this row, and the rename follows once the row is drawn.
            std::string editedTag = tag;
            if (tag.empty()) {
                ImGui::PushStyleColor(ImGuiCol_FrameBg, MISSING_FIELD_COLOR);
                ImGui::PushStyleColor(ImGuiCol_Text, DARK_TEXT);
            }
            ImGui::SetNextItemWidth(LocHelper::TAGS_COLUMN_WIDTH);
            const bool tagEdited = ImGui::InputText("##tag", &editedTag);
            // Tests the old tag, not the edited one: typing the first character fills editedTag
            // during this call, and the two colours pushed before it must still be popped.
            if (tag.empty()) {
                ImGui::PopStyleColor(2);
            }

            for (std::size_t i = 0; i < helper.locFiles.size(); ++i) {
                LocFile& file = helper.locFiles[i];
                if (!file.IsVisible) {
                    continue;
                }
                ImGui::SameLine();
                ImGui::PushID(static_cast<int>(i));
                // A null result means that the file lacks the tag, which shows as a red button
                // that does nothing. An empty text is a found entry and gets a tinted field that
                // can be edited.
                const std::string* text = file.Data.Find(tag);
                if (text == nullptr) {
                    ImGui::PushStyleColor(ImGuiCol_Text, RED);
                    ImGui::Button("LOC ERROR", ImVec2(columnWidth, rowHeight));
                    ImGui::PopStyleColor();
                } else {
                    std::string edited = *text;
                    // Remembered before the field is drawn, because the edit may change it between
                    // the push and the pop.
                    const bool empty = edited.empty();
                    if (empty) {
                        ImGui::PushStyleColor(ImGuiCol_FrameBg, MISSING_FIELD_COLOR);
                        ImGui::PushStyleColor(ImGuiCol_Text, DARK_TEXT);
                    }
                    // A single-line field takes its width from the call before it, hence the comma
                    // expression; the multi-line one takes width and height directly.
                    const bool changed =
                        helper.lineMultiplier == 1
                            ? (ImGui::SetNextItemWidth(columnWidth),
                               ImGui::InputText("##text", &edited))
                            : ImGui::InputTextMultiline("##text", &edited,
                                                        ImVec2(columnWidth, rowHeight));
                    if (empty) {
                        ImGui::PopStyleColor(2);
                    }
                    if (changed) {
                        helper.SetText(file, tag, edited);
                        helper.guiChanged = true;
                    }
                }
                ImGui::PopID();
            }
            ImGui::PopID();

            if (tagEdited) {
                // Runs on each change of the tag field, so on every keystroke. The copied rows no
                // longer match the helper after it, so the remaining rows are left out of this
                // frame and return in the next.
                helper.RenameTag(row, editedTag);
                helper.guiChanged = true;
                keepGoing = false;
            }
        }
    }
    // Read before EndChild, after which these calls would report the outer window's scroll
    // position.
    helper.editorScrollViewX = ImGui::GetScrollX();
    helper.editorScrollViewY = ImGui::GetScrollY();
    ImGui::EndChild();

    if (helper.drawFileCreation) {
        helper.assetHaveChanges = false;
    } else if (helper.guiChanged) {
        helper.assetHaveChanges = true;
    }
    return keepGoing;
}

} // namespace doorsworth
