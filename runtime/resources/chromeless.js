// The frameless pop-up window of a published tour, opened by the launcher
// page's openIT(): a window of the viewer's size whose own title bar (title,
// colours and a close button of three pictures) replaces the browser's frame.
//
// chromeless(u, n, W, H, X, Y, cD, cU, cO, cL, title, tW, borderColor,
//            borderMouseDownColor, titleColor, titleMouseDownColor, wNS, fSO)
//   u      the viewer page to show        n    the window's name
//   W, H   the viewer's width and height  X, Y the window's position, or null to centre it
//   cD, cU, cO  close-button pictures: pressed, normal, pointer over (may be undefined)
//   cL     unused (kept for the launcher pages of older tours)
//   title  the title bar's HTML           tW   the window's plain title
//   borderColor, borderMouseDownColor, titleColor, titleMouseDownColor  "#rrggbb"
//   wNS    the features of window.open    fSO  the frame's attributes
function chromeless(u, n, W, H, X, Y, cD, cU, cO, cL, title, tW, borderColor, borderMouseDownColor,
                    titleColor, titleMouseDownColor, wNS, fSO) {
  var titleHeight = 18;
  var border = 2;
  var width = W + 2 * border;
  var height = H + titleHeight + 2 * border;
  var left = (X === null || X === undefined) ? Math.max(0, Math.round((screen.availWidth - width) / 2)) : X;
  var top = (Y === null || Y === undefined) ? Math.max(0, Math.round((screen.availHeight - height) / 2)) : Y;
  var features = (wNS ? wNS + "," : "") + "width=" + width + ",height=" + height + ",left=" + left + ",top=" + top;
  var popup = window.open("", n || "_blank", features);
  if (!popup) {
    // A blocked pop-up: show the tour in this window instead.
    window.location.href = u;
    return null;
  }

  var doc = popup.document;
  doc.open();
  doc.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title></title></head><body></body></html>");
  doc.close();
  doc.title = tW || "";

  var body = doc.body;
  body.style.margin = "0";
  body.style.overflow = "hidden";
  body.style.background = borderColor;

  var frame = doc.createElement("div");
  frame.style.position = "absolute";
  frame.style.left = "0";
  frame.style.top = "0";
  frame.style.width = (width - 2 * border) + "px";
  frame.style.height = (height - 2 * border) + "px";
  frame.style.border = border + "px solid " + borderColor;
  body.appendChild(frame);

  var bar = doc.createElement("div");
  bar.style.height = titleHeight + "px";
  bar.style.lineHeight = titleHeight + "px";
  bar.style.background = titleColor;
  bar.style.cursor = "move";
  bar.style.position = "relative";
  bar.style.userSelect = "none";
  frame.appendChild(bar);

  var caption = doc.createElement("span");
  caption.style.paddingLeft = "4px";
  caption.innerHTML = title || "";
  bar.appendChild(caption);

  var close = doc.createElement(cU ? "img" : "span");
  close.style.position = "absolute";
  close.style.right = "2px";
  close.style.top = "1px";
  close.style.cursor = "pointer";
  if (cU) {
    // The pictures are named relative to the launcher page.
    var base = window.location.href.replace(/[^\/]*$/, "");
    var picture = function (name) { return name ? base + name : base + cU; };
    close.src = picture(cU);
    close.onmouseover = function () { close.src = picture(cO); };
    close.onmouseout = function () { close.src = picture(cU); };
    close.onmousedown = function () { close.src = picture(cD); };
  } else {
    close.textContent = "\u00d7";
    close.style.padding = "0 4px";
  }
  close.onclick = function () { popup.close(); };
  bar.appendChild(close);

  var view = doc.createElement("iframe");
  view.src = new URL(u, window.location.href).href;
  view.width = W;
  view.height = H;
  view.style.border = "0";
  view.style.display = "block";
  if (fSO && fSO.indexOf("scrolling=no") >= 0)
    view.setAttribute("scrolling", "no");
  frame.appendChild(view);

  // Dragging the title bar moves the window, in the pressed colours.
  var dragX = 0, dragY = 0, dragging = false;
  bar.onmousedown = function (event) {
    if (event.target === close)
      return;
    dragging = true;
    dragX = event.screenX;
    dragY = event.screenY;
    bar.style.background = titleMouseDownColor;
    frame.style.borderColor = borderMouseDownColor;
    body.style.background = borderMouseDownColor;
  };
  doc.onmousemove = function (event) {
    if (!dragging)
      return;
    popup.moveBy(event.screenX - dragX, event.screenY - dragY);
    dragX = event.screenX;
    dragY = event.screenY;
  };
  doc.onmouseup = function () {
    if (!dragging)
      return;
    dragging = false;
    bar.style.background = titleColor;
    frame.style.borderColor = borderColor;
    body.style.background = borderColor;
  };

  popup.focus();
  return popup;
}
