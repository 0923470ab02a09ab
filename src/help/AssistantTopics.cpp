/*
 * Builds the quick-tips assistant's fixed list of questions and answers, which the main window
 * holds as two parallel string lists. Nothing is read from files or settings. The function fills a
 * fresh AssistantTopics on each call and returns it by value, so callers may change their copy
 * freely.
 */
#include "AssistantTopics.h"

namespace sw {

// As the Windows program shipped them, word for word (two questions end in blanks).
AssistantTopics shippedAssistantTopics()
{
    // The two lists are filled in step, so they must keep equal length for answer i to match
    // question i.
    AssistantTopics t;
    // Each question is appended directly before its answer. Inserting or removing a topic
    // therefore means changing both lists together, or every later answer shifts onto the wrong
    // question.
    t.questions << QStringLiteral("How do I create a new label?");
    // Line breaks are written as "\r\n", and a doubled pair marks a paragraph break. Double spaces
    // inside sentences are part of the text and are kept as they are.
    t.answers << QStringLiteral(
        "To create a new label, select New from the File menu, and then select either the From Template or "
        "User Defined Layout option. \r\n\r\nIf you select the From Template option, you will be taken to "
        "the  Select Label Template dialog to choose from a predefined list of Avery templates. \r\n\r\nIf "
        "you select the User Defined Layout option, you will be taken to the  User Defined Label Layout "
        "dialog where you can enter the label dimensions and layout manually.  \r\n\r\nAfter selecting or "
        "defining the label layout, the label size and layout will change in the Label Design Area.\r\n");
    t.questions << QStringLiteral("How do I change the type of label without erasing the contents?");
    t.answers << QStringLiteral(
        "Select Change Label Layout from the Edit menu, and either the From Template or User Defined Layout "
        "option. \r\n\r\nIf you select the From Template option, you will be taken to the  Select Label "
        "Template dialog to choose from a predefined list of Avery templates.\r\n\r\nIf you select the User "
        "Defined Layout option, you will be taken to the  User Defined Label Layout dialog where you can "
        "enter the label dimensions and layout manually.  \r\n\r\nAfter selecting or defining the label "
        "layout, the label size and layout will change in the Label Design Area.\r\n");
    t.questions << QStringLiteral("How do I add items to the label?");
    t.answers << QStringLiteral(
        "Select one of the drawing tools from the toolbar by clicking on it. The tool button you have "
        "pressed becomes selected (depressed), showing that you may now draw with that tool on the drawing "
        "area. \r\n\r\nPlace the mouse over the blank surface, and press down with the left mouse button "
        "where you wish the object to start. While holding down the left mouse button, move the mouse cursor "
        "to the position where you wish the object to end, and then release the mouse button. A new object "
        "is created on the drawing area, and the Pointer Tool is now selected (depressed), showing that you "
        "can again select and move objects using the mouse. \r\n\r\nSome of the objects will present a "
        "dialog immediately upon being created (for instance, the text object), and some will not. \r\n");
    t.questions << QStringLiteral("How do I select a drawing object?");
    // This answer ends with a trailing space and no final line break, unlike most of the others.
    // Anything that trims or splits answers should expect both endings.
    t.answers << QStringLiteral(
        "To select an object, click on it using the LEFT MOUSE BUTTON. \r\n\r\nEight little squares called "
        "'handles' will appear around the object, showing that it is selected. ");
    t.questions << QStringLiteral("How do I change an object's properties?");
    // Ends without a line break.
    t.answers << QStringLiteral(
        "To change an object's properties, click on it using the RIGHT MOUSE BUTTON. \r\n\r\nA properties "
        "menu will appear. \r\n\r\nSelect the property you wish to change from the properties menu.");
    t.questions << QStringLiteral("How do I change the font for an object?");
    t.answers << QStringLiteral("To change an object's font, click on it using the RIGHT MOUSE "
                                "BUTTON.\r\n\r\nA properties menu will appear. \r\n\r\nSelect FONT from the "
                                "properties menu, and you will be shown a Windows Font dialog.\r\n");
    t.questions << QStringLiteral("How do I change the color of an object?");
    t.answers << QStringLiteral(
        "To change an object's color, click on it using the RIGHT MOUSE BUTTON. \r\n\r\nA properties menu "
        "will appear. \r\n\r\nSelect the appropriate color setting from the properties menu, and you will be "
        "shown a Windows Color dialog.\r\n\r\nFor some objects, you must select Properties from the "
        "Properties menu, to bring up the Properties dialog.");
    // The padding spaces belong to the question string, so exact comparisons against a question
    // must include them.
    t.questions << QStringLiteral("How do I move an object?                    ");
    t.answers << QStringLiteral(
        "To move an object, click on it using the LEFT MOUSE BUTTON. \r\n\r\nEight little squares called "
        "'handles' will appear around the object. \r\n\r\nYou can then simply hold the LEFT MOUSE BUTTON "
        "down on the object and drag it to where you like. \r\n\r\nRelease the mouse button when finished.");
    t.questions << QStringLiteral("How do I resize an object?                  ");
    t.answers << QStringLiteral(
        "To resize an object, click on it using the LEFT MOUSE BUTTON. \r\n\r\nEight little squares called "
        "'handles' will appear around the object. \r\n\r\nYou can then simply hold the LEFT MOUSE BUTTON "
        "down on one of these handles and resize it it to the size you like. \r\n\r\nRelease the mouse "
        "button when finished.");
    t.questions << QStringLiteral("How do I zoom the view in and out?");
    // The blank line here is "\r\n \r\n", with a space between the breaks, so code that splits
    // paragraphs on "\r\n\r\n" will not split at this point.
    t.answers << QStringLiteral(
        "There is a small  button on the toolbar with a plus (+) on top and a minus (-) on the bottom, with "
        "a percentage (%) display next to it. Click on the plus button to increase the zoom, or the minus "
        "button to decrease the zoom. You may also use the Page Up and Page Down keys to zoom in and "
        "out.\r\n \r\nNote: WYSIWYG printing results are best at 100%.\r\n");
    // Ten question-answer pairs in all, in the order the assistant lists them.
    return t;
}

} // namespace sw
