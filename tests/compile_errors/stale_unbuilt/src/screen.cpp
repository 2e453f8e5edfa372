// A lone string constant whose text is a name beginning with ui_.
const char* shown = "ui_done";
