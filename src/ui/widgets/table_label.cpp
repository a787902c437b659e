/*
 * Looks up the text for an id in the game's language data and writes it into the Text on the same
 * node, at creation and again whenever the id is set.
 */
#include "ui/widgets/table_label.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/global.h"

void TableLabel::Describe(engine::Schema<TableLabel>& schema) {
    schema.Field("id", &TableLabel::id);
}

void TableLabel::OnCreate() {
    GetComponent<engine::Text>()->SetText(Global::GetLanguage(id));
}

void TableLabel::SetId(int textId) {
    id = textId;
    // A node without a Text is tolerated here: the id is kept all the same, and OnCreate reads it
    // if it runs later.
    if (const auto text = GetComponent<engine::Text>()) text->SetText(Global::GetLanguage(id));
}

void TableLabel::Validate() const {
    if (id < 1 || !GetComponent<engine::Text>()) throw engine::ContentError("a TableLabel needs an id and a Text");
}
