// The template check's fixture: each name below is known but the one on line 5.
void open() {
    LoadSceneAsyncAndShow("ui_known");
    instantiate("Templates/Camera");
    LoadSceneAsyncAndShow<UIRowsController>("ui_missing");
    // "ui_in_a_comment"
    SimpleBaseModel("ui_row");
}
